// The gallery's text files, through the figure files' one atomic text writer.
#include "gallery_text_file.h"

#include "qj_divo/figure/atomic_file.h"

std::string GalleryWriteText(const std::string &path, const std::string &text)
{
    return QJ_WriteTextAtomically(path, text);
}
