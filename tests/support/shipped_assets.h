#pragma once

#include <set>
#include <string>
#include <vector>

/// The shipped files, with their extensions.
const std::set<std::string>& ShippedFiles();

/// Every name by which a shipped file or folder can be asked for: templates and tables by their path without the
/// extension, sprites below "Atlas/" and scores below "Sound/" also without that folder, which their callers add.
const std::set<std::string>& ShippedNames();

/// The first folders of the shipped names, by which a text is told to be an asset's name.
const std::set<std::string>& AssetFolders();

/// Every template that can be copied, without the fragments that are meant to be included: those are checked where
/// they are used.
std::vector<std::string> WholeTemplates();

/// The files that hold data for a loader of their own: levels, materials, settings.
std::vector<std::string> DataFiles();
