#pragma once

#include "base/ambient.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

class AssetSource;

/// Base of what is loaded by path and shared. Each kind T has
///   `static constexpr std::string_view kExtensions`, such as ".ogg .wav", and
///   `static std::shared_ptr<T> Load(AssetSource&, const std::string& path)`, which logs why it answers empty.
class Asset {
public:
    virtual ~Asset() = default;

    /// The file's name without folder and extension. Empty for an asset made in memory.
    [[nodiscard]] const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }

private:
    std::string m_Name;
};

struct TextAsset : Asset {
    static constexpr std::string_view kExtensions = ".json .txt";
    [[nodiscard]] static std::shared_ptr<TextAsset> Load(AssetSource& source, const std::string& path);

    std::string text;
};

/// A place that assets come from. What it has loaded it keeps, and hands out again, until that is unloaded.
class AssetSource {
public:
    AssetSource();
    AssetSource(const AssetSource&) = delete;
    AssetSource& operator=(const AssetSource&) = delete;
    virtual ~AssetSource();

    /// Reads a file again, later and on any thread. It keeps what it needs, so it outlives its source.
    using Reader = std::function<std::optional<std::string>()>;

    [[nodiscard]] virtual bool Contains(const std::string& path) const = 0;
    [[nodiscard]] virtual std::optional<std::string> Read(const std::string& path) const = 0;
    /// At most the first `count` bytes.
    [[nodiscard]] virtual std::optional<std::string> ReadStart(const std::string& path, std::size_t count) const = 0;
    [[nodiscard]] virtual Reader ReaderOf(const std::string& path) const = 0;

    /// Empty when there is no such file, which is not logged, or when it is broken. The extension may be left out.
    template <class T>
    [[nodiscard]] std::shared_ptr<T> Load(std::string_view path) {
        constexpr Loader load = [](AssetSource& source, const std::string& file) -> std::shared_ptr<Asset> {
            return T::Load(source, file);
        };
        return std::static_pointer_cast<T>(LoadAs(typeid(T), path, T::kExtensions, load));
    }

    /// Asks every source to let go, when this frame has ended, of the assets that nothing else holds.
    static void RequestUnloadUnused();
    static void UnloadUnusedIfRequested();

protected:
    void ForgetLoaded() { m_Loaded.clear(); }

private:
    using Loader = std::shared_ptr<Asset> (*)(AssetSource&, const std::string&);

    std::shared_ptr<Asset> LoadAs(std::type_index type, std::string_view path, std::string_view extensions,
                                  Loader load);

    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<Asset>> m_Loaded;
};

/// The built-in resources: loose files that ship with the program.
class Resources final : public AssetSource, public Ambient<Resources> {
public:
    /// A file in an earlier folder hides one of the same path in a later.
    explicit Resources(std::vector<std::filesystem::path> folders) : m_Folders(std::move(folders)) {}

    [[nodiscard]] bool Contains(const std::string& path) const override;
    [[nodiscard]] std::optional<std::string> Read(const std::string& path) const override;
    [[nodiscard]] std::optional<std::string> ReadStart(const std::string& path, std::size_t count) const override;
    [[nodiscard]] Reader ReaderOf(const std::string& path) const override;
    /// Where the file lies, or would lie.
    [[nodiscard]] std::filesystem::path Locate(const std::string& path) const;

private:
    std::vector<std::filesystem::path> m_Folders;
};
