#pragma once

#include "framework/objects/settings_asset.h"

#include <string>
#include <vector>

namespace Quillmoor {

enum class kBUNDLE_TYPE { None, Server, Local };
enum class kSHEET_TYPE { None, Always, Possible };
enum class kNAME_TYPE { DirectoryName, FileName };

/// A folder or a file of the content that becomes a bundle.
struct BundleSettingData {
    bool IS_ENABLE = false;
    std::string TARGET;
    kNAME_TYPE NAME_TYPE = kNAME_TYPE::DirectoryName;
};
BOOST_DESCRIBE_STRUCT(BundleSettingData, (), (IS_ENABLE, TARGET, NAME_TYPE))

/// The built-in "AssetBundleSetting": where the game's assets come from and what goes into which bundle.
struct AssetBundleSetting : SettingsAsset<AssetBundleSetting> {
    [[nodiscard]] kBUNDLE_TYPE GetBundleType() const { return m_BundleType; }
    [[nodiscard]] kSHEET_TYPE GetSheetType() const { return m_SheetType; }
    [[nodiscard]] const std::vector<BundleSettingData>& GetSettingDatas() const { return m_ListOfSettingData; }

    kBUNDLE_TYPE m_EditorBundleType = kBUNDLE_TYPE::None;
    kSHEET_TYPE m_EditorSheetType = kSHEET_TYPE::None;
    kBUNDLE_TYPE m_BundleType = kBUNDLE_TYPE::None;
    kSHEET_TYPE m_SheetType = kSHEET_TYPE::None;
    /// What stands before every asset's path inside a bundle. Ends in "/".
    std::string m_BundleResourcePath;
    /// Where the packed bundles go. Ends in "/".
    std::string m_OutPutPath;
    bool m_HasDeleteSheetLib = false;
    std::vector<BundleSettingData> m_ListOfSettingData;
    std::string m_BucketName;
    int m_UploadVersion = 0;
};
BOOST_DESCRIBE_STRUCT(AssetBundleSetting, (),
                      (m_EditorBundleType, m_EditorSheetType, m_BundleType, m_SheetType, m_BundleResourcePath,
                       m_OutPutPath, m_HasDeleteSheetLib, m_ListOfSettingData, m_BucketName, m_UploadVersion))

} // namespace Quillmoor
