#pragma once

#include <string_view>

namespace sorvane {

// The few name rules that decide how a folder is seen, kept here so every walk agrees.

// A hidden entry: its name begins with ".".
bool isHiddenName(std::string_view name);

// A name from outside (a bundle's identifier, icon or executable name) that is one entry of a
// folder when joined to it: not empty, not "." or "..", without "/" or NUL. Anything else could
// lead the join out of the folder.
bool isSingleFileName(std::string_view name);

// A package (a folder shown as one file, such as an application bundle): a folder whose
// lower-cased extension is one of a fixed list (app, bundle, framework, plugin, kext, appex, xpc,
// pkg, mpkg, prefpane, qlgenerator, photoslibrary, rtfd, xcodeproj, xcworkspace, xcarchive,
// playground). Only the name is judged; the caller knows whether it is a folder.
bool isPackageName(std::string_view name);

// An entry inside a package: a component of `path` before its last one has a package's name. The
// path is judged as written; standardize or resolve it first.
bool isInsidePackage(std::string_view path);

// A cloud placeholder: there are no cloud drives here, so a name whose last extension is "icloud"
// (any letter case) stands for an item whose content is not present locally.
bool isCloudPlaceholderName(std::string_view name);

}  // namespace sorvane
