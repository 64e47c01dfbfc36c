#pragma once

#include "base/files.h"
#include "base/format.h"
#include "support/host/host_test.h"

#include <cstdlib>

class MediaTest : public HostTest {
protected:
    /// Encodes what an FFmpeg filter graph generates as the built-in resource `name`, and answers its bytes.
    std::string Generate(const std::string& name, std::string_view graph, std::string_view options = {}) {
        const TempFolder folder;
        const std::string file = (folder / name).string();
        const std::string command =
            Format("ffmpeg -nostdin -v error -f lavfi -i \"{0}\" {1} '{2}'", graph, options, file);
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        const std::string bytes = ReadFile(file).value_or("");
        AddResource(name, bytes);
        return bytes;
    }
};
