// korvani-cli datacheck: the program folder against the list of what the program reads.
#include "TestSupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(ProgramDataVerb, ChecksItsOwnProgramFolderOrTheOneGiven)
{
    // With no folder given, the verb checks its own program folder, exits with 0 and prints a line
    // starting with complete: .
    const testsupport::CliResult own = testsupport::runCli({"datacheck"});
    EXPECT_EQ(own.code, 0) << own.out.toStdString() << own.err.toStdString();
    EXPECT_TRUE(own.out.startsWith("complete: ")) << own.out.toStdString();

    QTemporaryDir empty;
    // An empty folder gives code 1; standard output lists each missing item, beginning with
    // khelp.jpg and marking folders with a trailing slash, while standard error gets one line
    // containing lacks.
    const testsupport::CliResult bare = testsupport::runCli({"datacheck", empty.path()});
    EXPECT_EQ(bare.code, 1);
    EXPECT_TRUE(bare.out.startsWith("missing file khelp.jpg\n")) << bare.out.toStdString();
    EXPECT_TRUE(bare.out.contains("missing folder examples/\n"));
    EXPECT_EQ(bare.err.count('\n'), 1) << bare.err.toStdString();
    EXPECT_TRUE(bare.err.contains("lacks")) << bare.err.toStdString();
}
