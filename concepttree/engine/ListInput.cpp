/*
 * Cuts text into lines and lines into items, handing out views into the content without copying.
 * ForEachItem runs on top of ForEachLine and carries one flag from line to line, so a quotation
 * may span several of them.
 */
#include "concepttree/engine/ListInput.h"

#include <algorithm>

namespace concepttree {
namespace {

constexpr char Quote = '"';

void SkipBlanks(std::string_view& text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
}

bool Skip(std::string_view& text, char wanted) {
    if (!text.starts_with(wanted))
        return false;
    text.remove_prefix(1);
    return true;
}

std::string_view TakeUpTo(std::string_view& text, char end) {
    const std::string_view taken = text.substr(0, text.find(end));
    text.remove_prefix(taken.size());
    return taken;
}

} // namespace

void ForEachLine(std::string_view content, const PieceVisitor& visit) {
    while (!content.empty()) {
        std::string_view upToLf = TakeUpTo(content, '\n');
        Skip(content, '\n');
        // The body runs before the test, so an empty line is still visited. "a\r\n" gives "a"
        // alone, while "a\rb\n" gives "a" and "b".
        do {
            visit(TakeUpTo(upToLf, '\r'));
            Skip(upToLf, '\r');
        } while (!upToLf.empty());
    }
}

void ForEachItem(std::string_view content, const PieceVisitor& visit) {
    bool quoted = false;
    ForEachLine(content, [&](std::string_view rest) {
        SkipBlanks(rest);
        if (rest.empty())
            visit(rest);
        while (!rest.empty()) {
            const bool opens = !quoted && Skip(rest, Quote);
            // The search covers all the content after the opening quote, not just this line. The
            // subtraction works because `rest` points into `content`.
            if (opens)
                quoted = content.find(Quote, rest.data() - content.data()) != std::string_view::npos;
            const std::string_view item = TakeUpTo(rest, quoted ? Quote : ',');
            // A quotation that closes at the start of a line has no item on that line.
            if (!item.empty() || opens || !quoted)
                visit(item);
            if (Skip(rest, Quote))
                quoted = false;
            SkipBlanks(rest);
            // One comma goes per turn, so "a,,b" gives "a", "" and "b".
            Skip(rest, ',');
            SkipBlanks(rest);
        }
    });
}

} // namespace concepttree
