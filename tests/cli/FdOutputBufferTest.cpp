/*
 * Tests FdOutputBuffer as the std::streambuf behind a std::ostream that writes to a raw file
 * descriptor. Many small writes, one block bigger than the buffer and a single character must
 * reach the file in the order they were written. A failing write must leave the stream not good
 * and keep the errno of the first failure in error().
 */
#include "cli/FdOutputBuffer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <ostream>

#include "support/TempDir.h"

namespace sorvane {
namespace {

TEST(FdOutputBufferTest, WritesEverythingInOrder) {
    test::TempDir dir;
    std::string path = dir / "out.txt";
    // O_TRUNC leaves the file holding only what this test writes, so the whole-file comparison at
    // the end is exact.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    std::string expected;
    {
        // The buffer and stream live in an inner scope so that the buffer is destroyed before the
        // descriptor is closed and the file is read.
        FdOutputBuffer buffer(fd);
        std::ostream out(&buffer);
        // The 5000 numbered lines make a long run of small writes, and the final comparison checks
        // their order byte for byte.
        for (int i = 0; i < 5000; ++i) {
            std::string line = "line " + std::to_string(i) + "\n";
            out << line;
            expected += line;
        }
        std::string big(100000, 'x');  // larger than the buffer: written through
        out << big;
        expected += big;
        // A lone character after the large block checks that order still holds when small writes
        // follow a bulk write.
        out << 'z';
        expected += 'z';
        out.flush();
        EXPECT_TRUE(out.good());
        // error() stays 0 while every write succeeds; the next test shows it holding an errno
        // value after a failure.
        EXPECT_EQ(buffer.error(), 0);
    }
    ::close(fd);
    EXPECT_EQ(test::readFile(path), expected);
}

TEST(FdOutputBufferTest, RemembersTheFirstWriteError) {
    // /dev/full accepts the open but fails every write with ENOSPC, so the flush must report that
    // error.
    int fd = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    FdOutputBuffer buffer(fd);
    std::ostream out(&buffer);
    out << "hello\n";
    out.flush();
    EXPECT_FALSE(out.good());
    EXPECT_EQ(buffer.error(), ENOSPC);
    ::close(fd);

    // A reader that went away is told apart from a full disk.
    int fds[2];
    // The read end is closed at once, so any write to this pipe fails with EPIPE.
    ASSERT_EQ(::pipe2(fds, O_CLOEXEC), 0);
    ::close(fds[0]);
    // SIGPIPE is ignored during the write because its default action would end the test process;
    // the earlier handler is put back right after the flush.
    auto previous = std::signal(SIGPIPE, SIG_IGN);
    FdOutputBuffer pipeBuffer(fds[1]);
    std::ostream pipeOut(&pipeBuffer);
    pipeOut << "hello\n" << std::flush;
    std::signal(SIGPIPE, previous);
    EXPECT_EQ(pipeBuffer.error(), EPIPE);
    ::close(fds[1]);
}

}  // namespace
}  // namespace sorvane
