// A second program that saves a file, for tests that kill a save part way:
//   qv_savechild PATH BYTES LETTER [trace | CALL N]
// writes BYTES times LETTER over PATH through the save helper and prints "saved" or "failed:"
// and the reason. "trace" also prints the calls the save made on the files of PATH's folder, one
// name a line; "CALL N" kills the program just before the Nth such call (from 0).
#include "platform/savefile.h"
#include "tests/support/filesystemfault.h"

#include <QFileInfo>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

using namespace qvtest;

int main(int argc, char** argv) {
    if (argc < 4)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    const QString folder = QFileInfo(path).absolutePath();
    const QByteArray content(std::atoi(argv[2]), argv[3][0]);
    const char* mode = argc > 4 ? argv[4] : "";
    std::unique_ptr<CallTrace> trace;
    std::unique_ptr<FileSystemFault> kill;
    if (std::strcmp(mode, "trace") == 0) {
        trace = std::make_unique<CallTrace>(folder);
    } else if (argc > 5) {
        for (int c = 0; c <= static_cast<int>(Call::Truncate); ++c)
            if (std::strcmp(mode, CallName(static_cast<Call>(c))) == 0)
                kill = std::make_unique<FileSystemFault>(folder, static_cast<Call>(c), kKill,
                                                         std::atoi(argv[5]));
    }
    qv::SaveFile file(path);
    const bool saved =
        file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.commit();
    if (trace)
        for (const Call call : trace->Calls())
            std::printf("%s\n", CallName(call));
    std::printf(saved ? "saved\n" : "failed: %s\n", qPrintable(file.Reason()));
    return 0;
}
