/*
 * Checks that WebAddress::openable accepts only http or https addresses with a host. Surrounding
 * spaces and the scheme's case are tolerated, and other schemes, paths and empty text are refused.
 */
#include "platform/web_address.h"

#include <gtest/gtest.h>

TEST(WebAddress, OnlyCompleteWebAddressesAreOpened)
{
    struct Row {
        const char *address;
        bool opened;
    };
    const Row rows[] = {
        {"https://tellavine.example.org/download.html", true},
        {"  http://example.org/ ", true},
        {"Https://example.org/", true}, // the catalogue capitalises texts of capitalised keys
        {"file:///etc/passwd", false},
        {"/usr/bin/xterm", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org/x", false},
        {"https://", false},
        {"", false},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.address);
        // A non-empty result means the address would be opened.
        EXPECT_EQ(!WebAddress::openable(QString::fromLatin1(r.address)).isEmpty(), r.opened);
    }
}
