#include "kernel/bank.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <type_traits>

#include "kernel/barlayout.h"
#include "kernel/file_names.h"
#include "kit/kit.h"
#include "text/fortran.h"
#include "text/units.h"

namespace zoq {
namespace {

// The smallest multiple of 4 (of 2) not below v.
int up4(int v) { return v >= 0 ? (v + 3) / 4 * 4 : -(-v / 4 * 4); }
int up_even(int v) { return v >= 0 ? (v + 1) / 2 * 2 : -(-v / 2 * 2); }

// The codes of the store are offsets from -30000: a record address code counts 128ths
// of a block (4 words each) from 234 blocks and 192 words before the directory, so that
// the directory's own position is code -30000.
constexpr int kCodeBase = 30000;
constexpr int kNoPlace = -20000;

}  // namespace

void MOD2(Position& pos) {
  // Whole pages at once; the same result as moving one page at a time.
  std::int64_t w = pos.word;
  std::int64_t pages = w >= 0 ? w / RecordStore::kPageWords : -((-w + RecordStore::kPageWords - 1) / RecordStore::kPageWords);
  pos.block = static_cast<std::int32_t>(pos.block + pages);
  pos.word = static_cast<std::int32_t>(w - pages * RecordStore::kPageWords);
}

void TRVECT(int n, int ifrom, int ito, std::span<const std::int32_t> a, std::span<std::int32_t> b) {
  if (n <= 0) return;
  if (ifrom < 0 || ito < 0) return;
  if (static_cast<std::size_t>(ifrom) + static_cast<std::size_t>(n) > a.size()) return;
  if (static_cast<std::size_t>(ito) + static_cast<std::size_t>(n) > b.size()) return;
  if (ifrom >= ito) {
    for (int k = 0; k < n; ++k) b[static_cast<std::size_t>(ito + k)] = a[static_cast<std::size_t>(ifrom + k)];
  } else {
    for (int k = n - 1; k >= 0; --k) b[static_cast<std::size_t>(ito + k)] = a[static_cast<std::size_t>(ifrom + k)];
  }
}

void ERRORZ(int i, int j, int k, int l) {
  unit(8) << X(5) << " ERROR" << I(12, i) << I(12, j) << I(12, k) << I(12, l) << endl;
  Line status;
  status << "第" << I(4, i) << "号错误,I=" << I(5, j) << " ,J=" << I(12, k) << ",K=" << I(12, l) << "\r\n";
  WEditPutTextPart(status.str());
  WMessageBox(0, 3, 1, "对照使用手册查找原因，或找开发者解决！", "严重错误!");
}

void ERRI(int icode, std::string_view ch, int i1, int i2, int i3) {
  unit(8) << endl;
  unit(8) << " >>>$$$<<< error" << I(5, icode) << A(1, ch) << I(3, i1) << I(9, i2) << I(9, i3) << endl;
}

// ---------------------------------------------------------------- the file

bool RecordStore::open(std::string_view windows_path) {
  if (file_.is_open()) file_.close();
  file_.clear();
  file_failed_ = false;
  auto p = host_path(windows_path);
  if (!p) return false;
  std::error_code ec;
  // The folder must be there already: the program creates nothing outside it.
  if (!std::filesystem::is_directory(p->parent_path(), ec)) return false;
  if (!std::filesystem::exists(*p, ec)) {
    std::ofstream create(*p, std::ios::binary);
    if (!create) return false;
  }
  file_.open(*p, std::ios::binary | std::ios::in | std::ios::out);
  return file_.is_open();
}

void RecordStore::write_record(int record, const std::array<std::int32_t, kPageWords>& page) {
  if (!file_.is_open()) return;
  char bytes[kRecordBytes] = {};
  for (int k = 0; k < kPageWords; ++k) {
    auto u = static_cast<std::uint32_t>(page[static_cast<std::size_t>(k)]);
    for (int n = 0; n < 4; ++n) bytes[4 * k + n] = static_cast<char>((u >> (8 * n)) & 0xFFu);
  }
  file_.seekp(static_cast<std::streamoff>(record - 1) * kRecordBytes);
  file_.write(bytes, kRecordBytes);
  file_.flush();
  if (!file_) {
    file_failed_ = true;
    file_.clear();
  }
}

void RecordStore::read_record(int record) {
  char bytes[kPageWords * 4] = {};
  if (file_.is_open()) {
    file_.seekg(static_cast<std::streamoff>(record - 1) * kRecordBytes);
    file_.read(bytes, sizeof bytes);
    if (!file_) {
      // Only records written in this run are read, so this is a failing disk.
      file_failed_ = true;
      file_.clear();
      std::fill(std::begin(bytes), std::end(bytes), 0);
    }
  }
  for (int k = 0; k < kPageWords; ++k) {
    std::uint32_t u = 0;
    for (int n = 0; n < 4; ++n) u |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[4 * k + n])) << (8 * n);
    page_[static_cast<std::size_t>(k)] = static_cast<std::int32_t>(u);
  }
}

void RecordStore::page_in(int r) {
  // The file grows only here: every record up to r that this run has not written yet is
  // written with the page as it stands.
  while (written_ < r) write_record(++written_, page_);
  if (page_record_ == r) return;
  if (page_changed_ && page_record_ > 0) write_record(page_record_, page_);
  read_record(r);
  page_record_ = r;
  page_changed_ = false;
}

namespace {

// Moves the words of a caller's array of 32-bit integers or REALs to and from the page.
template <typename T>
std::int32_t as_word(T v) {
  if constexpr (std::is_same_v<std::remove_const_t<T>, float>) {
    return std::bit_cast<std::int32_t>(v);
  } else {
    return v;
  }
}

template <typename T>
T from_word(std::int32_t w) {
  if constexpr (std::is_same_v<T, float>) {
    return std::bit_cast<float>(w);
  } else {
    return w;
  }
}

}  // namespace

template <typename T>
void RecordStore::transfer(int mode, Position& pos, int off, int n, std::span<T> array) {
  MOD2(pos);
  if (n <= 0) return;
  // Words outside the caller's array are neither read nor written.
  if (off < 0 || static_cast<std::size_t>(off) >= array.size()) return;
  int count = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(n), array.size() - static_cast<std::size_t>(off)));
  if (pos.block < 0) {
    ERRORZ(6, 0, 0, pos.block);
    return;
  }
  Position at = pos;
  std::size_t j = static_cast<std::size_t>(off);
  while (count > 0) {
    MOD2(at);
    page_in(at.block + 1);
    int k = std::min(count, kPageWords - at.word);
    auto w = static_cast<std::size_t>(at.word);
    if (mode > 0) {
      if constexpr (!std::is_const_v<T>) {
        for (int m = 0; m < k; ++m) array[j + static_cast<std::size_t>(m)] = from_word<T>(page_[w + static_cast<std::size_t>(m)]);
      }
    } else {
      page_changed_ = true;
      for (int m = 0; m < k; ++m) page_[w + static_cast<std::size_t>(m)] = as_word(array[j + static_cast<std::size_t>(m)]);
    }
    at.word += k;
    j += static_cast<std::size_t>(k);
    count -= k;
  }
}

void RecordStore::INOUT(int mode, Position& pos, int off, int n, std::span<std::int32_t> array) {
  transfer(mode, pos, off, n, array);
}

// ---------------------------------------------------------------- the workspace

std::int32_t RecordStore::word(int i) const {
  if (i < 1 || static_cast<std::size_t>(i) >= size_) return 0;
  // A word beyond the part in use has never been written: it is zero.
  if (static_cast<std::size_t>(i) >= ia_.size()) return 0;
  return ia_[static_cast<std::size_t>(i)];
}

void RecordStore::set(int i, std::int32_t v) {
  if (i < 1 || static_cast<std::size_t>(i) >= size_) return;
  reach(static_cast<std::size_t>(i) + 1);
  ia_[static_cast<std::size_t>(i)] = v;
}

void RecordStore::reach(std::size_t end) const {
  end = std::min(end, size_);
  if (end > ia_.size()) ia_.resize(end, 0);
}

std::span<std::int32_t> RecordStore::words(int x, int n) {
  if (x < 0 || n < 0 || static_cast<std::int64_t>(x) + n >= static_cast<std::int64_t>(size_)) return {};
  reach(static_cast<std::size_t>(x) + static_cast<std::size_t>(n) + 1);
  return std::span<std::int32_t>(ia_).subspan(static_cast<std::size_t>(x) + 1, static_cast<std::size_t>(n));
}

std::span<const std::int32_t> RecordStore::words(int x, int n) const {
  if (x < 0 || n < 0 || static_cast<std::int64_t>(x) + n >= static_cast<std::int64_t>(size_)) return {};
  reach(static_cast<std::size_t>(x) + static_cast<std::size_t>(n) + 1);
  return std::span<const std::int32_t>(ia_).subspan(static_cast<std::size_t>(x) + 1, static_cast<std::size_t>(n));
}

Position RecordStore::append_position() const { return {word(91), word(92)}; }

void RecordStore::set_append_position(const Position& pos) {
  set(91, pos.block);
  set(92, pos.word);
}

std::span<std::int32_t> RecordStore::workspace(int off, int n) {
  // IA(off+1)..IA(off+n) are brought into use (as far as the workspace goes), so that the
  // transfer reaches exactly the words it would reach in the whole workspace.
  if (off >= 0 && n > 0) reach(static_cast<std::size_t>(off) + static_cast<std::size_t>(n) + 1);
  return std::span<std::int32_t>(ia_).subspan(1);
}

Position RecordStore::directory_position(int b) const {
  // Coded file address: 4*block + quarter - 30000, the directory starting at 128-word
  // quarter q of the block.
  int code = word(b + 6);
  Position p{code / 4 + kCodeBase / 4, 128 * (code % 4)};
  MOD2(p);
  return p;
}

// ---------------------------------------------------------------- set-up

void RecordStore::INISSCA(int n) {
  // The control block needs its 400 words whatever N the caller gives. The words are
  // all zero; only the part in use is kept in memory, and it grows as records come in.
  size_ = static_cast<std::size_t>(std::max(n, 400)) + 1;
  ia_.assign(std::min(size_, kFirstWords), 0);
  set(1, n);
  set(2, 400);
  set(3, n - 400);
  set(4, 100);
  set(5, 20);
  set(6, kNoPlace);
  set(7, 400);
  set(27, kNoPlace);
  set(47, n);
  set(87, 400);
  set(91, 0);
  set(92, kPageWords);
  page_record_ = 0;
  page_changed_ = false;
  written_ = 0;
}

bool RecordStore::CREATF(int ifile, int nwords, int& iaddr, int nhdr, int nrec, Position& pos) {
  int q = (pos.word + 127) / 128;
  iaddr = 4 * pos.block + q - kCodeBase;
  pos.word = 128 * q + nhdr;
  MOD2(pos);
  return OPFILE(ifile, nwords, iaddr, nhdr, nrec);
}

bool RecordStore::OPFILE(int ifile, int nwords, int iaddr, int nhdr, int nrec) {
  int s = up_even(nwords);
  int room = word(1) - word(2);
  if (room < s || ifile >= 20 || ifile < 1 || base(ifile) > 0) {
    ERRORZ(7, ifile, s, room);
    return false;
  }
  // The directory, its seven header words and the address entries must lie inside the
  // area.
  if (nhdr < 7 || nhdr > s || nrec > s - 7) {
    ERRORZ(10, ifile, nhdr, s);
    return false;
  }
  int b = word(2);
  set(47 + ifile, b);
  set(3, word(3) - s);
  set(2, b + s);
  set(67 + ifile, nhdr);
  set(27 + ifile, s);
  set(7 + ifile, iaddr);
  set(b + 1, s);
  set(b + 2, nhdr);
  set(b + 3, s - nhdr);
  set(b + 4, 100);
  set(b + 5, nrec);
  set(b + 6, iaddr);
  set(b + 7, nhdr);
  // Reported once the area is set up; the directory is still finished, which is safe.
  bool whole = nhdr % 4 == 0;
  if (!whole) ERRORZ(10, ifile, nhdr, s);
  for (int i = 8; i <= nhdr; ++i) set(b + i, 0);
  for (int r = 1; r <= nrec; ++r) set(b + 7 + r, kNoPlace);
  return whole;
}

// ---------------------------------------------------------------- records

int RecordStore::entry(int ifile, int kind, int irec) const {
  if (ifile > 20) {
    ERRORZ(8, ifile, irec, base(ifile));
    return 0;
  }
  if (ifile < 1) {
    ERRORZ(1, ifile, irec, 0);
    return 0;
  }
  int b = base(ifile);
  int nrec = word(b + 5);
  std::int64_t i = static_cast<std::int64_t>(kind - 1) * nrec + irec + 7;
  if (nrec < irec || irec < 1 || i > word(b + 7) || i < 8) {
    ERRORZ(0, ifile, irec, nrec);
    return 0;
  }
  if (b < word(87) && ifile < 20) {
    ERRORZ(1, ifile, irec, b);
    return 0;
  }
  return b + static_cast<int>(i);
}

bool RecordStore::getdr(int ifile, int kind, int irec, int& v) const {
  int i = entry(ifile, kind, irec);
  if (i == 0) {
    v = 0;
    return false;
  }
  v = word(i);
  if (kind == 3 && v > 0) v += base(ifile);
  return true;
}

int RecordStore::IGETDR(int ifile, int kind, int irec) const {
  int v = 0;
  getdr(ifile, kind, irec, v);
  return v;
}

bool RecordStore::ALLOCV(int ifile, int irec, int len) {
  int l = up4(len);
  int i_len = entry(ifile, 2, irec);
  if (i_len == 0) return false;
  int i_addr = entry(ifile, 1, irec);
  if (i_addr == 0) return false;
  int i_res = entry(ifile, 3, irec);
  if (i_res == 0) return false;
  int b = base(ifile);
  int old = word(i_len);
  int a = word(i_addr);
  int off = word(i_res);
  // An allocated record keeps the room of its first allocation; it never grows.
  if ((a > kNoPlace && ifile < 19) || (old > 0 && l > old)) {
    ERRORZ(3, ifile, irec, l);
    return false;
  }
  int s = word(b + 1);
  int u = word(b + 2);
  if (off == 0) {
    if (s - u < l || u % 2 != 0 || l < 0) {
      ERRORZ(4, ifile, l, s - u);
      return false;
    }
    set(i_res, u);
    for (int k = 1; k <= l; ++k) set(b + u + k, 0);
    set(b + 2, u + l);
    set(b + 3, word(b + 3) - l);
  } else {
    if (l < 0) {
      ERRORZ(4, ifile, l, s - u);
      return false;
    }
    // A resident record shrinks in place; the area's mark follows only for the last one.
    set(b + 3, word(b + 3) + old - l);
    if (off + old == u) set(b + 2, u - old + l);
  }
  set(i_len, l);
  return true;
}

bool RecordStore::RECBS2(int ifile, int irec, Position& pos) const {
  int e = 0;
  if (!getdr(ifile, 1, irec, e)) return false;
  Position dir = directory_position(base(ifile));
  pos = Position{dir.block + e / 128 + 234, dir.word + 4 * (e % 128) + 192};
  MOD2(pos);
  return true;
}

bool RecordStore::PUTREC(int ifile, int irec, int len, Position& pos) {
  int l = up4(len);
  pos.word = up4(pos.word);
  if (!ALLOCV(ifile, irec, l)) return false;
  Position dir = directory_position(base(ifile));
  Position d{pos.block - dir.block, pos.word - dir.word};
  MOD2(d);
  set(entry(ifile, 1, irec), 128 * d.block + d.word / 4 - kCodeBase);
  pos.word += l;
  MOD2(pos);
  return WTRECD(ifile, irec);
}

bool RecordStore::WTRECD(int ifile, int irec) {
  int x = 0;
  if (!getdr(ifile, 3, irec, x)) return false;
  if (x < 100) {
    ERRORZ(2, ifile, irec, x);
    return false;
  }
  int l = IGETDR(ifile, 2, irec);
  Position p;
  if (!RECBS2(ifile, irec, p)) return false;
  if (p == Position{0, 0}) {
    ERRORZ(6, ifile, irec, p.block);
    return false;
  }
  transfer(-1, p, x, l, std::span<const std::int32_t>(workspace(x, l)));
  return true;
}

bool RecordStore::SWRECD(int ifile, int irec) {
  int x = 0;
  if (!getdr(ifile, 3, irec, x)) return false;
  int b = base(ifile);
  if (x <= b) return true;
  int l = IGETDR(ifile, 2, irec);
  int u = word(b + 2);
  set(entry(ifile, 3, irec), 0);
  set(b + 3, word(b + 3) + l);
  if (x + l == b + u) set(b + 2, u - l);
  return true;
}

bool RecordStore::LDRECD(int ifile, int irec, int& ierr) {
  ierr = 0;
  int x = 0;
  if (!getdr(ifile, 3, irec, x)) return false;
  if (x != 0) return true;
  int b = base(ifile);
  int l = IGETDR(ifile, 2, irec);
  Position p;
  if (!RECBS2(ifile, irec, p)) return false;
  int s = word(b + 1);
  int u = word(b + 2);
  if (p == Position{0, 0} || s - u < l) {
    ERRORZ(6, ifile, irec, p.block);
    return false;
  }
  transfer(1, p, b + u, l, workspace(b + u, l));
  set(entry(ifile, 3, irec), u);
  set(b + 2, u + l);
  set(b + 3, word(b + 3) - l);
  return true;
}

// ---------------------------------------------------------------- multi-item records

bool RecordStore::MNAREC(int kind, int nitem, int ifile, int irec, Position& pos) {
  int hl = (kind / 10) * nitem + 4;
  if (!ALLOCV(ifile, irec, hl)) return false;
  int x = IGETDR(ifile, 3, irec);
  set(x + 4, kind);
  set(x + 2, nitem);
  return PUTREC(ifile, irec, hl, pos);
}

template <typename T>
bool RecordStore::save_item(int ifile, int irec, int item, std::span<const T> buf, int len, Position& pos) {
  int x = 0;
  if (!getdr(ifile, 3, irec, x)) return false;
  if (x <= 0) {
    ERRORZ(2, ifile, irec, x);
    return false;
  }
  int kind = word(x + 4);
  int e = up_even(len);
  if (word(x + 1) < e) set(x + 1, e);
  pos.word = up4(pos.word);
  Position h;
  if (!RECBS2(ifile, irec, h)) return false;
  if ((kind != 10 && kind != 20) || item > word(x + 2) || item < 1) {
    ERRORZ(1001, kind, item, 1000 * ifile + irec);
    return false;
  }
  if (kind == 10 && e != word(x + 1)) {
    ERRORZ(1002, e, kind, irec);
    unit(8) << " MANAFL=" << I(5, ifile) << " NREC=" << I(5, irec) << " ITEM=" << I(5, item) << endl;
    return false;
  }
  // Item address code: the item's place as the append position gives it, not
  // normalised, counted from the header's place.
  int c = 128 * (pos.block - h.block) + (pos.word - h.word) / 4 - kCodeBase;
  if (kind == 20) {
    set(x + 2 * item + 3, c);
    set(x + 2 * item + 4, len);
  } else {
    set(x + item + 4, c);
  }
  transfer(-1, pos, 0, len, buf);
  pos.word += e;
  return true;
}

bool RecordStore::SAVMST(int ifile, int irec, int item, std::span<const std::int32_t> buf, int len, Position& pos) {
  return save_item(ifile, irec, item, buf, len, pos);
}

bool RecordStore::SAVMST(int ifile, int irec, int item, std::span<const float> buf, int len, Position& pos) {
  return save_item(ifile, irec, item, buf, len, pos);
}

template <typename T>
bool RecordStore::fetch_item(int mode, int ifile, int irec, int item, std::span<T> buf, int& len) {
  len = 0;
  int x = 0;
  if (!getdr(ifile, 3, irec, x)) return false;
  if (x <= 0) {
    ERRORZ(2, ifile, irec, x);
    return false;
  }
  int kind = word(x + 4);
  if ((kind != 10 && kind != 20) || item > word(x + 2) || item < 1) {
    ERRORZ(1001, kind, item, 1000 * ifile + irec);
    return false;
  }
  Position h;
  if (!RECBS2(ifile, irec, h)) return false;
  int c = 0;
  if (kind == 20) {
    len = word(x + 2 * item + 4);
    c = word(x + 2 * item + 3);
  } else {
    // An item of a kind 10 record that was never stored has no address: nothing to read.
    c = word(x + item + 4);
    len = c == 0 ? 0 : word(x + 1);
  }
  Position p{h.block + c / 128 + 234, h.word + 4 * (c % 128) + 192};
  if (mode > 0) {
    transfer(mode, p, 0, len, buf);
  } else {
    transfer(mode, p, 0, len, std::span<const T>(buf));
  }
  return true;
}

bool RecordStore::INFRET(int mode, int ifile, int irec, int item, std::span<std::int32_t> buf, int& len) {
  return fetch_item(mode, ifile, irec, item, buf, len);
}

bool RecordStore::INFRET(int mode, int ifile, int irec, int item, std::span<float> buf, int& len) {
  return fetch_item(mode, ifile, irec, item, buf, len);
}

// ---------------------------------------------------------------- start-up

bool build_data_bank(RecordStore& store, int lpath, const WorkingPath& path, BankTablesWriter store_slab_tables) {
  WorkingPath bank = path;
  PATHANDNAMEF(lpath, "BANK.YEQ", bank);
  bool opened = store.open(bank.text());
  store.INISSCA(RecordStore::kWorkspaceWords);
  int iaddr = 0;
  Position pos = store.append_position();
  store.CREATF(1, 1500000, iaddr, 80, 16, pos);
  store.set_append_position(pos);
  if (!opened) return false;
  RPJBASE(store);
  if (store_slab_tables != nullptr) store_slab_tables(store);
  int status = 0;
  store.LDRECD(1, 12, status);
  return !store.file_failed();
}

}  // namespace zoq
