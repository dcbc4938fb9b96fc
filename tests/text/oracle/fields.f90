! Prints the table of edit-descriptor cases that tests/text/fortran_table_test.cpp
! checks the field formatter against: gfortran, round-compatible rounding (RC).
!
! One line per case:  <descriptor> <input type> <input> "<output>" <note>
!   input type R: REAL, input = its 32 bits in hex
!   input type D: DOUBLE PRECISION, input = its 64 bits in hex
!   input type K: INTEGER(8), input = its decimal value
!   input type T: CHARACTER, input = its bytes in hex ("-" for none)
! The note is the literal the value was read from.
module cases
  use iso_fortran_env, only: int32, int64, real32, real64
  implicit none
contains

  subroutine put(desc, typ, input, field, note)
    character(len=*), intent(in) :: desc, typ, input, field, note
    write (*, '(7A)') desc, ' ', typ, ' ', input, ' "'//field//'" ', note
  end subroutine put

  function hex32(x) result(h)
    real(real32), intent(in) :: x
    character(len=8) :: h
    write (h, '(Z8.8)') transfer(x, 0_int32)
  end function hex32

  function hex64(x) result(h)
    real(real64), intent(in) :: x
    character(len=16) :: h
    write (h, '(Z16.16)') transfer(x, 0_int64)
  end function hex64

  ! A real field of kind letter k (F or E) for REAL and for DOUBLE PRECISION inputs,
  ! both read from the same literal.
  subroutine real_field(k, w, d, literal)
    character(len=1), intent(in) :: k
    integer, intent(in) :: w, d
    character(len=*), intent(in) :: literal
    character(len=40) :: fmt, desc
    character(len=w) :: field
    real(real32) :: x4
    real(real64) :: x8
    read (literal, *) x4
    read (literal, *) x8
    call special(literal, x4, x8)
    write (desc, '(A,I0,".",I0)') k, w, d
    write (fmt, '("(RC,",A,I0,".",I0,")")') k, w, d
    ! A literal outside the range of REAL is given as DOUBLE PRECISION only.
    if (.not. (abs(x4) > huge(x4) .and. abs(x8) <= huge(x8)) .and. &
        .not. (x4 == 0.0 .and. x8 /= 0.0)) then
      write (field, fmt) x4
      call put(trim(desc), 'R', hex32(x4), field, literal)
    end if
    write (field, fmt) x8
    call put(trim(desc), 'D', hex64(x8), field, literal)
  end subroutine real_field

  ! Literals that list-directed input does not take as wanted.
  subroutine special(literal, x4, x8)
    use, intrinsic :: ieee_arithmetic
    character(len=*), intent(in) :: literal
    real(real32), intent(inout) :: x4
    real(real64), intent(inout) :: x8
    select case (literal)
    case ('-0.0')
      x4 = -0.0_real32
      x8 = -0.0_real64
    case ('Inf')
      x4 = ieee_value(x4, ieee_positive_inf)
      x8 = ieee_value(x8, ieee_positive_inf)
    case ('-Inf')
      x4 = ieee_value(x4, ieee_negative_inf)
      x8 = ieee_value(x8, ieee_negative_inf)
    case ('NaN')
      x4 = ieee_value(x4, ieee_quiet_nan)
      x8 = ieee_value(x8, ieee_quiet_nan)
    end select
  end subroutine special

  subroutine f(w, d, literal)
    integer, intent(in) :: w, d
    character(len=*), intent(in) :: literal
    call real_field('F', w, d, literal)
  end subroutine f

  subroutine e(w, d, literal)
    integer, intent(in) :: w, d
    character(len=*), intent(in) :: literal
    call real_field('E', w, d, literal)
  end subroutine e

  ! Iw (m < 0) or Iw.m of an INTEGER(8).
  subroutine i(w, m, v)
    integer, intent(in) :: w, m
    integer(int64), intent(in) :: v
    character(len=40) :: fmt, desc, num
    character(len=w) :: field
    if (m < 0) then
      write (desc, '("I",I0)') w
    else
      write (desc, '("I",I0,".",I0)') w, m
    end if
    write (fmt, '("(",A,")")') trim(desc)
    write (field, fmt) v
    write (num, '(I0)') v
    call put(trim(desc), 'K', trim(num), field, trim(num))
  end subroutine i

  ! A (w < 0) or Aw of a text.
  subroutine a(w, s)
    integer, intent(in) :: w
    character(len=*), intent(in) :: s
    character(len=40) :: fmt, desc
    character(len=200) :: hex
    character(len=:), allocatable :: field
    integer :: n
    if (w < 0) then
      desc = 'A'
      allocate (character(len=len(s)) :: field)
    else
      write (desc, '("A",I0)') w
      allocate (character(len=w) :: field)
    end if
    write (fmt, '("(",A,")")') trim(desc)
    write (field, fmt) s
    hex = '-'
    do n = 1, len(s)
      write (hex(2*n - 1:2*n), '(Z2.2)') ichar(s(n:n))
    end do
    call put(trim(desc), 'T', trim(hex), field, '['//s//']')
  end subroutine a

end module cases

program fields
  use cases
  implicit none

  ! Fw.d: exact ties go away from zero
  call f(5, 0, '100.5')
  call f(5, 0, '-100.5')
  call f(5, 2, '0.125')
  call f(5, 2, '-0.125')
  call f(3, 0, '2.5')
  call f(4, 0, '-2.5')
  call f(3, 0, '0.5')
  call f(3, 0, '1.5')
  call f(4, 2, '0.375')
  call f(5, 2, '1.125')
  call f(6, 3, '0.0625')
  call f(4, 0, '-0.5')
  call f(6, 1, '1234.25')
  ! Fw.d: the tie is decided on the exact binary value, which differs for REAL and
  ! DOUBLE PRECISION
  call f(4, 1, '0.15')
  call f(4, 1, '0.35')
  call f(4, 1, '0.45')
  call f(5, 2, '2.675')
  call f(5, 2, '1.005')
  call f(5, 1, '-0.45')
  call f(5, 3, '0.0005')
  call f(7, 1, '123.45')
  ! Fw.d: just below and just above a tie
  call f(5, 0, '100.49999')
  call f(5, 0, '100.50001')
  call f(5, 2, '0.12499')
  call f(5, 2, '0.12501')
  call f(3, 0, '2.4999999')
  call f(3, 0, '2.5000001')
  call f(5, 0, '-100.49999')
  call f(5, 0, '-100.50001')
  ! Fw.d: the leading zero of |x| < 1 only where the field has room
  call f(5, 3, '0.913')
  call f(6, 3, '0.913')
  call f(4, 3, '0.913')
  call f(5, 3, '-0.123')
  call f(6, 3, '-0.123')
  call f(4, 3, '-0.123')
  call f(3, 1, '0.5')
  call f(2, 1, '0.5')
  call f(1, 1, '0.5')
  call f(3, 1, '-0.5')
  call f(4, 1, '-0.5')
  call f(4, 2, '0.999')
  call f(3, 2, '0.999')
  call f(3, 2, '0.994')
  call f(3, 1, '0.05')
  call f(2, 1, '0.04')
  call f(3, 1, '0.96')
  call f(4, 1, '-0.96')
  call f(3, 1, '-0.96')
  call f(4, 1, '9.96')
  call f(3, 1, '0.0')
  call f(2, 1, '0.0')
  call f(5, 3, '0.0')
  call f(5, 3, '0.179')
  call f(7, 5, '0.00179')
  ! Fw.d: negative zero and tiny negatives that round to zero
  call f(5, 2, '-0.0')
  call f(4, 2, '-0.0')
  call f(3, 2, '-0.0')
  call f(3, 0, '-0.0')
  call f(5, 2, '-0.001')
  call f(4, 2, '-0.004')
  call f(5, 2, '-0.005')
  call f(5, 2, '-0.0049')
  call f(3, 0, '-0.4')
  call f(6, 2, '-1.0E-30')
  ! Fw.0 keeps its point
  call f(4, 0, '300.0')
  call f(5, 0, '300.0')
  call f(3, 0, '300.0')
  call f(2, 0, '0.4')
  call f(1, 0, '0.4')
  call f(2, 0, '0.6')
  call f(3, 0, '-0.6')
  call f(4, 0, '360.0')
  call f(4, 0, '99.5')
  call f(4, 0, '999.5')
  ! Fw.d: overflow to asterisks
  call f(6, 2, '1234.5')
  call f(7, 2, '1234.5')
  call f(5, 2, '99.995')
  call f(5, 2, '99.996')
  call f(5, 2, '-99.99')
  call f(6, 2, '-99.99')
  call f(4, 2, '9.9999')
  call f(5, 2, '9.9999')
  call f(10, 2, '1.0E20')
  call f(4, 1, '-9.96')
  ! Fw.d: large and small magnitudes
  call f(12, 1, '123456789.0')
  call f(12, 0, '16777217.0')
  call f(20, 2, '1.0E15')
  call f(24, 3, '9007199254740993.0')
  call f(45, 1, '3.4028235E38')
  call f(12, 7, '1.0E-5')
  call f(14, 12, '1.234E-7')
  call f(6, 2, '1.0E-30')
  call f(8, 2, '1.0E-45')
  call f(60, 50, '1.0E-45')
  call f(9, 2, '1.0E-320')
  call f(320, 1, '1.7976931348623157E308')
  ! Fw.d: fields as the reports write them
  call f(7, 1, '460.0')
  call f(12, 2, '150.0')
  call f(9, 2, '150.0')
  call f(8, 3, '0.198')
  call f(6, 3, '0.518')
  call f(5, 3, '0.887')
  call f(4, 1, '14.3')
  call f(4, 2, '1.43')
  call f(7, 1, '1019.6')
  call f(7, 1, '-23.05')
  call f(9, 1, '2.0E5')
  ! Fw.d: infinities and NaN
  call f(9, 2, 'Inf')
  call f(8, 2, 'Inf')
  call f(5, 2, 'Inf')
  call f(3, 1, 'Inf')
  call f(2, 1, 'Inf')
  call f(9, 2, '-Inf')
  call f(8, 2, '-Inf')
  call f(4, 1, '-Inf')
  call f(3, 1, '-Inf')
  call f(5, 2, 'NaN')
  call f(3, 1, 'NaN')
  call f(2, 1, 'NaN')

  ! Ew.d
  call e(11, 4, '32000.0')
  call e(10, 4, '32000.0')
  call e(9, 4, '32000.0')
  call e(8, 4, '32000.0')
  call e(11, 4, '-32000.0')
  call e(10, 4, '-32000.0')
  call e(9, 4, '-32000.0')
  call e(11, 4, '0.0')
  call e(11, 4, '-0.0')
  call e(11, 4, '2.0E5')
  call e(12, 5, '1.96E-3')
  call e(11, 4, '1.0')
  call e(11, 4, '0.1')
  call e(11, 4, '-1.0E-3')
  ! Ew.d: ties and carries
  call e(10, 2, '0.125')
  call e(10, 2, '-0.125')
  call e(8, 1, '2.5')
  call e(8, 1, '-2.5')
  call e(10, 3, '9.9999')
  call e(11, 4, '0.99995')
  call e(11, 4, '99995.0')
  call e(10, 2, '0.1249999')
  call e(10, 2, '0.1250001')
  call e(11, 4, '1234.5')
  call e(8, 1, '0.45')
  call e(8, 1, '-0.45')
  ! Ew.d: three-digit exponents and the ends of the ranges
  call e(11, 4, '1.0E99')
  call e(11, 4, '9.99999E98')
  call e(11, 4, '1.0E100')
  call e(11, 4, '1.0E-99')
  call e(11, 4, '1.0E-100')
  call e(11, 4, '1.0E-101')
  call e(12, 5, '1.7976931348623157E308')
  call e(12, 5, '-1.7976931348623157E308')
  call e(12, 5, '4.9E-324')
  call e(11, 4, '3.4028235E38')
  call e(11, 4, '1.4E-45')
  call e(9, 4, '1.0E100')
  call e(10, 4, '-1.0E100')
  ! Ew.d: infinities and NaN
  call e(11, 4, 'Inf')
  call e(11, 4, '-Inf')
  call e(11, 4, 'NaN')
  call e(3, 1, '-Inf')

  ! Iw and Iw.m
  call i(5, -1, 250_8)
  call i(5, -1, -250_8)
  call i(3, -1, 1000_8)
  call i(3, -1, -99_8)
  call i(3, -1, -100_8)
  call i(1, -1, 0_8)
  call i(1, -1, -1_8)
  call i(2, -1, 100_8)
  call i(4, 3, 7_8)
  call i(4, 3, -7_8)
  call i(3, 3, -7_8)
  call i(4, 4, 101_8)
  call i(5, 0, 0_8)
  call i(3, 2, 0_8)
  call i(5, 0, 12_8)
  call i(10, -1, 2147483647_8)
  call i(11, -1, -2147483648_8)
  call i(20, -1, huge(0_8))
  call i(20, -1, -huge(0_8) - 1_8)
  call i(19, -1, -huge(0_8) - 1_8)

  ! A and Aw
  call a(-1, 'abc')
  call a(5, 'abc')
  call a(3, 'abc')
  call a(2, 'abc')
  call a(4, '')
  call a(3, 'ab ')
  call a(5, 'ab ')
  call a(20, 'zoq0101.tex')
end program fields
