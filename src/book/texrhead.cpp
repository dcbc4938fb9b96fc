/*
 * Writes the LaTeX preamble and title and leaves the document environment open, so the caller's
 * body and \end{document} must follow.
 */
#include "book/texrhead.h"

#include "text/fortran.h"
#include "text/units.h"

namespace zoq {

void TEXRHEAD(int ih) {
  Unit& book = unit(9);
  book << "% !Mode:: \"TeX:ACP:Hard\"" << endl;
  book << "\\documentclass{article}" << endl;
  // With ih = 297 the text is 275 mm high; across, 25 + 180 leaves 5 mm at the right.
  book << "\\usepackage[paperwidth=210mm,paperheight=" << I(3, ih) << "mm,text={180mm," << I(3, ih - 22)
       << "mm},left=25.0mm,top=20pt]{geometry}" << endl;
  book << "\\renewcommand{\\rmdefault}{ptm}" << endl;
  // The fntef option provides \CJKunderdblline, which the title below needs.
  book << "\\usepackage[space,fntef]{ctex}" << endl;
  book << "\\everymath{\\displaystyle}" << endl;
  book << "\\usepackage{graphpap,xcolor}" << endl;
  book << "\\begin{document}" << endl;
  book << "\\centering" << endl;
  book << "\\CJKunderdblline{混凝土结构构件设计计算软件ZOQ计算书}\\\\" << endl;
}

}  // namespace zoq
