/*
 * Checks the Base64 and MD5 helpers against one shared table of known answers, so each input is
 * tested for both encodings. Bytes that a C string could not carry are covered by a separate test.
 */
#include "engine/platform/Base64.h"
#include "engine/platform/Md5.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Vector {
    std::string input;
    std::string base64;
    std::string md5;
};

// RFC 4648 section 10 and RFC 1321 appendix A.5, plus UTF-8 text as request signatures use it.
const Vector kVectors[] = {
    {"", "", "d41d8cd98f00b204e9800998ecf8427e"},
    {"f", "Zg==", "8fa14cdd754f91cc6554c9e71929cce7"},
    {"fo", "Zm8=", "eed807024939b808083f0031a56e9872"},
    {"foo", "Zm9v", "acbd18db4cc2f85cedef654fccc4a4d8"},
    {"foobar", "Zm9vYmFy", "3858f62230ac3c915f300c664312c63f"},
    {"abc", "YWJj", "900150983cd24fb0d6963f7d28e17f72"},
    {"message digest", "bWVzc2FnZSBkaWdlc3Q=", "f96b697d7cb7938d525a2f31aaf161d0"},
    {"caf\xc3\xa9", "Y2Fmw6k=", "07117fe4a1ebd544965dc19573183da2"},
};

TEST(DigestTest, Base64MatchesTheStandardAlphabetWithPadding) {
    for (const Vector& vector : kVectors)
        EXPECT_EQ(engine::Base64::Encode(vector.input), vector.base64) << vector.input;
}

TEST(DigestTest, Md5IsLowercaseHexOfTheBytes) {
    for (const Vector& vector : kVectors) EXPECT_EQ(engine::Md5::Hex(vector.input), vector.md5) << vector.input;
}

TEST(DigestTest, BinaryBytesAreEncodedWhole) {
    // The explicit length 3 keeps the leading NUL; built from the literal alone the string would
    // be empty. The bits 00 ff 10 regroup into the sixes 0, 15, 60, 16, which are A, P, 8, Q, with
    // no padding.
    const std::string bytes("\x00\xff\x10", 3);
    EXPECT_EQ(engine::Base64::Encode(bytes), "AP8Q") << "a NUL byte must not end the input";
}

}  // namespace
