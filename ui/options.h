// The command line every face answers the same: --help and --version, in the player's language
// and before any window or display is opened, and one line for an argument it does not know.
// The texts are defined here once, marked for the template, and shown through i18n::tr.
#pragma once

#include "i18n.h"

#include <span>
#include <string>
#include <string_view>

namespace tovrin::options {

// An option of the toolkit under a face, passed on to it: Qt's "-platform NAME", which Qt also
// takes with two dashes, and some with "=NAME". Named here with one dash.
struct ToolkitOption {
    std::string_view name;
    bool takesValue;
};

enum class Request { Play, Help, Version, Wrong };
struct Parsed {
    Request request;
    std::string argument; // the argument that is wrong
};

// The exit status for an argument that is wrong, as for every command that misreads its line.
inline constexpr int kExitWrongArgument = 2;

// Reads the arguments after the program's name in order: the first --help or --version answers,
// and the first argument that is neither, nor a toolkit option, is wrong.
inline Parsed parse(std::span<const std::string_view> args,
                    std::span<const ToolkitOption> toolkit = {}) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--help") {
            return {Request::Help, {}};
        }
        if (arg == "--version") {
            return {Request::Version, {}};
        }
        // "--style fusion", "-style fusion" and "-style=fusion" alike.
        const std::string_view dashed = arg.starts_with("--") ? arg.substr(1) : arg;
        const std::size_t equals = dashed.find('=');
        bool known = false;
        for (const ToolkitOption& option : toolkit) {
            if (dashed.substr(0, equals) == option.name &&
                (equals == std::string_view::npos || option.takesValue)) {
                known = true;
                i += option.takesValue && equals == std::string_view::npos ? 1 : 0;
                break;
            }
        }
        if (!known) {
            return {Request::Wrong, std::string(arg)};
        }
    }
    return {Request::Play, {}};
}

// What --help prints, ending in a newline; `program` is the name it was started by.
inline std::string helpText(std::string_view program) {
    // TRANSLATORS: %s is the program's name, "tovrin"; the options stay as they are.
    std::string text = i18n::format(i18n::tr(N_("Usage: %s [--help | --version]")), {program});
    text += '\n';
    text += i18n::tr(N_("A 3 × 3 sliding-tile puzzle whose tiles slide only along their arrows."));
    text += '\n';
    text += i18n::tr(N_("Without an option, it opens the game's window."));
    text += "\n\n  --help     ";
    // TRANSLATORS: what --help does, after the option in a list of options.
    text += i18n::tr(N_("show this help and exit"));
    text += "\n  --version  ";
    text += i18n::tr(N_("show the version and exit"));
    text += '\n';
    return text;
}

// What --version prints, ending in a newline: the name and version, the copyright and licence.
inline std::string versionText(std::string_view version) {
    std::string text = "Tovrin " + std::string(version) + "\nCopyright (c) 2026 Ostrevan\n";
    text += i18n::tr(N_("This is free software under the MIT licence: you may use, copy, change "
                        "and share it. It comes with no warranty."));
    text += '\n';
    return text;
}

// The one line, ending in a newline, for an argument that is wrong.
inline std::string wrongArgumentText(std::string_view program, std::string_view argument) {
    // TRANSLATORS: %1$s is the program's name, "tovrin"; %2$s the argument it does not know.
    return i18n::format(i18n::tr(N_("%1$s: '%2$s' is not an option; see '%1$s --help'.")),
                        {program, argument}) +
           '\n';
}

} // namespace tovrin::options
