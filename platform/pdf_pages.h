// Printing to PDF: the bytes of one print job laid out as the pages of a
// line printer (66 lines of 80 columns, code page 437) and drawn with Cairo
// and Pango in a monospaced font. Box, block and shade characters are drawn
// as lines and fills on the character grid, so they join at any scale.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace platform::pdf {

constexpr int kLines = 66;
constexpr int kColumns = 80;

// One page: kLines lines of kColumns code page 437 bytes, blank-padded.
using Page = std::array<std::string, kLines>;

// CR returns to the first column, LF goes to the next line, FF to the next
// page; a tab goes to the next multiple of 8; a line longer than 80 columns
// goes on in the next line; other control bytes print nothing. A job that
// printed nothing has no pages.
std::vector<Page> paginate(std::string_view bytes);

// Draws the pages as a PDF written to `fd`. False with a reason when the
// PDF library cannot be loaded or the file cannot be written.
bool writePdf(const std::vector<Page>& pages, int fd, std::string& error);

}  // namespace platform::pdf
