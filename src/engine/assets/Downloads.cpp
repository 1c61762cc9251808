/*
 * Works out which remote bundles a key still lacks, fetches them and tells readers where a file
 * lies. The catalogue is read once into the context; if that fails, the error is kept as text,
 * which the routines raise through RequireCatalogue, while NeedsDownload and Locate simply see no
 * bundles. IEDownload polls one transfer at a time and hands each response to CheckAndCache, which
 * writes the file that IsCached later recognises by its path and size.
 */
#include "engine/assets/Downloads.h"

#include "engine/application/Application.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Catalogue.h"
#include "engine/assets/StartLoad.h"
#include "engine/net/Http.h"
#include "engine/storage/Crypto.h"
#include "engine/storage/Files.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine::Downloads {
namespace {

namespace fs = std::filesystem;

constexpr const char* CATALOGUE_FILE = "data/catalogue.json";
constexpr const char* CACHE_FOLDER = "cache";

// Read on first use, so that a load works whether or not anyone has asked to initialise.
struct Catalogue {
    // The error is stored and not thrown, so that shipped content can still be located. The list
    // stays empty in that case.
    Catalogue()
    {
        try {
            const fs::path file = Application::Settings().contentFolder / CATALOGUE_FILE;
            bundles = ReadCatalogue({fmt::format("content/{}", CATALOGUE_FILE), Files::Read(file)});
        } catch (const std::exception& failure) {
            error = failure.what();
        }
    }

    std::vector<RemoteBundle> bundles;
    std::string error;
};

void RequireCatalogue()
{
    if (const std::string& error = Context::Get<Catalogue>().error; !error.empty()) {
        throw std::runtime_error(error);
    }
}

fs::path CacheFolder()
{
    return Application::Settings().dataFolder / CACHE_FOLDER;
}

// The checksum is part of the path, so an older version of a bundle is never taken for this one.
fs::path CachePath(const RemoteBundle& bundle)
{
    return CacheFolder() / bundle.sha256 / bundle.name;
}

bool IsCached(const RemoteBundle& bundle)
{
    std::error_code missing;
    // For a missing file file_size returns the largest unsigned value. Comparing by value across
    // signed and unsigned keeps that from equalling any size, where a plain comparison would
    // convert one side.
    return std::cmp_equal(fs::file_size(CachePath(bundle), missing), bundle.size);
}

// Returns copies, which a routine can hold over many frames. One key in common is enough to
// include a bundle.
std::vector<RemoteBundle> MissingBundles(const std::vector<std::string>& keys)
{
    std::vector<RemoteBundle> missing;
    for (const RemoteBundle& bundle : Context::Get<Catalogue>().bundles) {
        if (std::ranges::find_first_of(bundle.keys, keys) != bundle.keys.end() && !IsCached(bundle)) {
            missing.push_back(bundle);
        }
    }
    return missing;
}

std::int64_t TotalSize(const std::vector<RemoteBundle>& bundles)
{
    std::int64_t total = 0;
    for (const RemoteBundle& bundle : bundles) {
        total += bundle.size;
    }
    return total;
}

// The messages are fragments because IEDownload puts them after "Cannot download" and the bundle's
// name. The write comes last, so a body that fails a test never reaches the cache.
void CheckAndCache(const RemoteBundle& bundle, const HttpResponse& response)
{
    if (response.result != HttpResult::Success) {
        throw std::runtime_error(response.error);
    }
    if (std::ssize(response.body) != bundle.size) {
        throw std::runtime_error(fmt::format("it has {} bytes instead of {}", response.body.size(), bundle.size));
    }
    if (Crypto::Sha256(response.body) != bundle.sha256) {
        throw std::runtime_error("its checksum is not the catalogue's");
    }
    Files::Write(CachePath(bundle), response.body);
}

Routine IEDownload(LoadPromise promise, std::string key)
{
    co_await NextFrame();
    const std::vector<RemoteBundle> bundles = MissingBundles({key});
    // Zero when nothing is missing, but then the loop that divides by it does not run.
    const auto total = static_cast<float>(TotalSize(bundles));
    std::int64_t finished = 0;
    std::vector<std::string> errors;

    for (const RemoteBundle& bundle : bundles) {
        HttpTransfer transfer({.url = bundle.url, .maxResponseSize = static_cast<std::size_t>(bundle.size)});
        while (!transfer.Poll()) {
            // With bundles of 300 and 100 bytes, 50 bytes into the second give (300 + 50) / 400 =
            // 0.875.
            promise.SetProgress(static_cast<float>(finished + std::ssize(transfer.Response().body)) / total);
            co_await NextFrame();
        }
        // Caught for each bundle, so that one failure does not stop the others.
        try {
            CheckAndCache(bundle, transfer.Response());
        } catch (const std::exception& error) {
            errors.push_back(fmt::format("Cannot download \"{}\": {}.", bundle.name, error.what()));
        }
        // A failed bundle counts as finished too, which keeps the progress from falling back when
        // the next one starts.
        finished += bundle.size;
    }
    // Both checks throw inside Settle, which turns them into a failed load. An unreadable
    // catalogue gives no bundles, so it goes straight from the first frame's wait to the error
    // here.
    promise.Settle([&errors] {
        RequireCatalogue();
        if (!errors.empty()) {
            throw std::runtime_error(fmt::to_string(fmt::join(errors, " ")));
        }
        return std::monostate();
    });
}

// The answer is worked out after the wait, so a size reflects the cache as it is then.
Routine IEAnswer(LoadPromise promise, std::function<std::any()> answer)
{
    co_await NextFrame();
    promise.Settle([&answer] {
        RequireCatalogue();
        return answer();
    });
}

} // namespace

LoadHandle<> Initialize()
{
    return StartLoad<std::monostate>(IEAnswer, [] { return std::monostate(); });
}

LoadHandle<std::int64_t> GetDownloadSize(std::vector<std::string> keys)
{
    return StartLoad<std::int64_t>(IEAnswer, [keys = std::move(keys)] { return TotalSize(MissingBundles(keys)); });
}

LoadHandle<> DownloadDependencies(std::string key)
{
    return StartLoad<std::monostate>(IEDownload, std::move(key));
}

bool NeedsDownload(const std::string& key)
{
    // Also false when the catalogue could not be read, which sends the load on to the shipped
    // file.
    return !MissingBundles({key}).empty();
}

void ClearCache()
{
    std::error_code error;
    // A cache folder that does not exist is not an error.
    fs::remove_all(CacheFolder(), error);
    if (error) {
        Log::Error(fmt::format("[Downloads] Cannot clear {}: {}", CacheFolder().string(), error.message()));
    }
}

fs::path Locate(const std::string& name)
{
    // Joining an absolute path to a folder would discard the folder, so the name is tested before
    // either join below.
    if (!Files::StaysInside(name)) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a path inside the content folder", name));
    }
    const std::vector<RemoteBundle>& bundles = Context::Get<Catalogue>().bundles;
    const auto bundle = std::ranges::find(bundles, name, &RemoteBundle::name);
    return bundle != bundles.end() && IsCached(*bundle) ? CachePath(*bundle)
                                                        : Application::Settings().contentFolder / name;
}

} // namespace Engine::Downloads
