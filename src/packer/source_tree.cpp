/*
 * Walks a source folder and turns each source into assets, keyed by their path in the output.
 * `ReadSourceTree` gives each source its own `SourceReader`, runs their `Read` in parallel, and
 * then merges the results on one thread in source order. A source that fails adds a fault and none
 * of its assets, and the others go on.
 */
#include "packer/source_tree.h"

#include "packer/convert/atlas.h"
#include "packer/convert/sound.h"
#include "packer/convert/video.h"
#include "packer/io.h"
#include "packer/languages.h"
#include "packer/parallel.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

namespace Packer {
namespace {

namespace fs = std::filesystem;

/// Holds parts that other sources include.
constexpr std::string_view kPartsFolder = "art";

/// In name order, without hidden files and editors' backups.
std::vector<fs::path> List(const fs::path& folder) {
    std::vector<fs::path> entries;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (const std::string name = entry.path().filename(); !name.starts_with('.') && !name.ends_with('~'))
            entries.push_back(entry);
    }
    // The directory iterator promises no order. Sorting makes the order of pictures, table rows
    // and faults the same on every run.
    std::ranges::sort(entries);
    return entries;
}

void FindSources(const fs::path& folder, std::vector<fs::path>& sources) {
    for (const fs::path& entry : List(folder)) {
        // A folder ending in ".atlas" or ".table" is one source as a whole, so the walk does not
        // enter it.
        if (fs::is_directory(entry) && entry.extension() != ".atlas" && entry.extension() != ".table")
            FindSources(entry, sources);
        else
            sources.push_back(entry);
    }
}

/// Turns one source, a file or an atlas or table folder, into assets.
class SourceReader {
public:
    // The initializers run in the order of the members: `m_Folder` uses `source` before it is
    // moved away, and `m_Reading` copies the finished `m_Source`.
    SourceReader(const fs::path& root, fs::path source)
        : m_Folder(source.parent_path().lexically_relative(root)), m_Source(std::move(source)), m_Reading(m_Source) {}

    void Read() {
        const std::string name = m_Source.filename();
        // A longer suffix must stand before a shorter one that it ends with: "intro.video.json"
        // also ends in ".json", but is read as a video with the stem "intro".
        for (const auto& [suffix, read] : kKinds) {
            if (name.ends_with(suffix))
                return (this->*read)(name.substr(0, name.size() - suffix.size()));
        }
        AddText(name, MustRead(m_Source));
    }

    /// The file to blame when `Read` has failed.
    [[nodiscard]] const fs::path& Reading() const { return m_Reading; }

    // Call it only after `Read` has succeeded, and once, since it empties the reader.
    void MoveInto(SourceTree& tree) {
        for (Asset& asset : m_Assets) {
            const std::string path = asset.path;
            // `try_emplace` leaves an existing asset in place, so the earlier source keeps the
            // path and the later one is reported.
            if (const auto [other, isNew] = tree.assets.try_emplace(path, std::move(asset)); !isNew)
                tree.broken.push_back({m_Source, Format("{0} also makes {1}", other->second.source.string(), path)});
        }
        std::ranges::move(m_RepeatedRows, std::back_inserter(tree.repeatedRows));
    }

private:
    void AddText(const std::string& name, std::string text) {
        // For a source right under the root the folder is ".", and normalizing turns "./a.json"
        // into "a.json", the form in which assets are looked up.
        m_Assets.push_back({(m_Folder / name).lexically_normal(), m_Source, std::move(text)});
    }

    void AddConverted(const std::string& name, Conversion::Ptr conversion) {
        // Adds the asset with empty text first, and then hangs the conversion on that last
        // element.
        AddText(name, {});
        m_Assets.back().conversion = std::move(conversion);
    }

    void AddRows(const std::string& stem, Json rows) {
        FillLanguages(rows);
        AddText(stem + ".json", rows.dump());
    }

    void ReadSvg(const std::string&) {
        for (const Picture& picture : ReadPictures(m_Source)) {
            // One picture can have several names; each becomes an asset that shares the same
            // conversion.
            for (const std::string& name : picture.names)
                AddConverted(name + ".png", picture.png);
        }
    }

    void ReadAtlas(const std::string& stem) {
        std::vector<Picture> pictures;
        // Each picture file is noted in `m_Reading` before it is read, so that a fault names that
        // file and not the folder.
        for (const fs::path& file : List(m_Source))
            std::ranges::move(ReadPictures(m_Reading = file), std::back_inserter(pictures));
        // From here on a failure concerns the atlas as a whole, so the folder is to blame again.
        m_Reading = m_Source;
        Atlas atlas = MakeAtlas(stem, pictures);
        for (const auto& [file, png] : atlas.pngs)
            AddConverted(file, png);
        AddText(stem + ".asset", std::move(atlas.description));
    }

    void ReadTable(const std::string& stem) {
        Json joined = Json::array();
        // Maps each INDEX to the part that first used it, across all parts of the table. The key
        // is the JSON text, so the number 1 and the string "1" are different.
        std::map<std::string, fs::path> holders;
        for (const fs::path& file : List(m_Source)) {
            Json rows = MustParseJson(MustRead(m_Reading = file));
            if (!rows.is_array())
                throw Failure("a part of a table must be an array");
            for (Json& row : rows) {
                if (row.contains("INDEX")) {
                    if (const auto [first, isNew] = holders.emplace(row["INDEX"].dump(), file.filename()); !isNew) {
                        m_RepeatedRows.push_back(
                            {file, Format("INDEX {0} is already in {1}", first->first, first->second.string())});
                        // The first row with an INDEX stays and the repeated one is left out. It
                        // is noted apart from the failures, so the table is still made; rows
                        // without an INDEX are all kept.
                        continue;
                    }
                }
                joined.push_back(std::move(row));
            }
        }
        AddRows(stem, std::move(joined));
    }

    void ReadMusic(const std::string& stem) { AddConverted(stem + ".ogg", MakeMusic(MustRead(m_Source))); }
    void ReadEffect(const std::string& stem) { AddConverted(stem + ".wav", MakeEffect(MustRead(m_Source))); }
    void ReadVideo(const std::string& stem) { AddConverted(stem + ".mp4", MakeVideo(m_Source)); }
    // Parsing and dumping checks the JSON and drops its spacing. Unlike other JSON files, no
    // languages are filled in.
    void ReadSkeleton(const std::string& stem) { AddText(stem + ".asset", MustParseJson(MustRead(m_Source)).dump()); }
    void ReadJsonFile(const std::string& stem) { AddRows(stem, MustParseJson(MustRead(m_Source))); }

    void ReadXml(const std::string& stem) {
        AddText(stem + ".xml", MustRead(m_Source));
        // The text is passed on unchanged, and the document is parsed only so that malformed XML
        // fails here.
        pugi::xml_document document;
        MustParseXml(m_Assets.back().text, document);
    }

    /// The first suffix that fits decides; any other file is copied.
    static constexpr std::pair<std::string_view, void (SourceReader::*)(const std::string& stem)> kKinds[] = {
        {".svg", &SourceReader::ReadSvg},
        {".atlas", &SourceReader::ReadAtlas},
        {".table", &SourceReader::ReadTable},
        {".abc", &SourceReader::ReadMusic},
        {".sfx", &SourceReader::ReadEffect},
        {".video.json", &SourceReader::ReadVideo},
        {".skeleton.json", &SourceReader::ReadSkeleton},
        {".json", &SourceReader::ReadJsonFile},
        {".xml", &SourceReader::ReadXml},
    };

    fs::path m_Folder;
    fs::path m_Source;
    fs::path m_Reading;
    std::vector<Asset> m_Assets;
    std::vector<Fault> m_RepeatedRows;
};

} // namespace

SourceTree ReadSourceTree(const fs::path& root) {
    std::vector<fs::path> sources;
    // A root that does not exist gives an empty tree, not a fault.
    if (fs::is_directory(root))
        FindSources(root, sources);
    std::vector<SourceReader> readers;
    for (const fs::path& source : sources) {
        // Only the first part of the path counts: "art/a.svg" is skipped, but "icons/art/a.svg" is
        // read.
        if (*source.lexically_relative(root).begin() != kPartsFolder)
            readers.emplace_back(root, source);
    }

    // Each job touches only its own reader, and `readers` no longer grows, so no lock is needed.
    const auto failures = RunInParallel(readers.size(), [&](std::size_t i) { readers[i].Read(); });
    SourceTree tree;
    for (std::size_t i = 0; i < readers.size(); ++i) {
        if (failures[i].empty())
            readers[i].MoveInto(tree);
        else
            tree.broken.push_back({readers[i].Reading(), failures[i]});
    }
    return tree;
}

} // namespace Packer
