/*
 * Checks that the byte keys of the localized standard collator order texts exactly as its compare
 * does. The texts mix numbers, case, accents, an empty text, a byte that is not UTF-8, and texts
 * of 600 characters. Every ordered pair is tried with en_US as ICU's default locale, and the old
 * default is restored at the end.
 */
#include <gtest/gtest.h>
#include <unicode/locid.h>

#include <string>

#include "platform/Collation.h"

namespace sorvane {
namespace {

TEST(CollationSortKeyTest, KeysOrderLikeTheComparison) {
    UErrorCode status = U_ZERO_ERROR;
    // The old default is saved so it can be put back once the collator's scope has ended.
    icu::Locale saved = icu::Locale::getDefault();
    icu::Locale::setDefault(icu::Locale("en_US"), status);
    {
        LocalizedStandardCollator collator;
        // Texts longer than the conversion's buffer on the stack too.
        const std::string longText(600, 'b');
        const std::string texts[] = {
            "file10", "file2",    "File2",        "apple",         "Banana",
            "img007", "img7",     "\xc3\xa4pfel", "zebra",         "",
            "a\xff",  "report 2", "report 10",    longText + "10", longText + "2"};
        for (const std::string& a : texts) {
            for (const std::string& b : texts) {
                int compared = collator.compare(a, b);
                int keys = collator.sortKey(a).compare(collator.sortKey(b));
                // Only the signs are compared, since compare and the key comparison may return any
                // magnitude.
                EXPECT_EQ((compared > 0) - (compared < 0), (keys > 0) - (keys < 0))
                    << a << " vs " << b;
            }
        }
        // Numbers inside a text order by value, so 2 comes before 10.
        EXPECT_LT(collator.sortKey("file2"), collator.sortKey("file10"));
    }
    icu::Locale::setDefault(saved, status);
}

}  // namespace
}  // namespace sorvane
