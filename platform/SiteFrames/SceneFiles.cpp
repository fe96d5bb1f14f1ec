#include "SiteFrames/SceneFiles.h"

#include <QByteArray>
#include <QImage>

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <tuple>
#include <vector>

#include "SiteFrames/PaintingThreads.h"
#include "SiteFrames/PictureSearchPicture.h"
#include "SiteFrames/PictureServer.h"

namespace simsite {

// Named: the area builds as one unit, where unnamed helpers of files meet.
namespace scene_files {

// Threads a device paints its answer's scenes on: enough to keep ahead of a
// client that downloads them one after another.
constexpr int kPaintingThreads = 4;

using Key = std::tuple<std::string, int, PictureKind, std::int64_t, std::string>;

Key KeyOf(const SceneSource& scene)
{
    const SitePicture& picture = scene.picture;
    return {picture.device, picture.channel, picture.kind, picture.slot, scene.cameraName};
}

// The scenes painted or being painted, the oldest kept first to go.
class CPaintedScenes
{
public:
    // The painting of this very scene, if one is kept.
    std::optional<std::shared_future<QByteArray>> Find(const SceneSource& scene) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto kept = m_scenes.find(KeyOf(scene));
        if (kept == m_scenes.end() || !(kept->second.picture == scene.picture))
            return std::nullopt;
        return kept->second.bytes;
    }

    // Keeps the painting of the scene; false when one of it is kept already.
    bool Keep(const SceneSource& scene, std::shared_future<QByteArray> bytes)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const Key key = KeyOf(scene);
        const auto kept = m_scenes.find(key);
        if (kept != m_scenes.end()) {
            if (kept->second.picture == scene.picture)
                return false;
            // The site has changed the picture since: the new one replaces it.
            kept->second = {scene.picture, std::move(bytes)};
            return true;
        }
        m_scenes.emplace(key, Kept{scene.picture, std::move(bytes)});
        m_order.push_back(key);
        while (m_order.size() > kMostScenesAhead) {
            m_scenes.erase(m_order.front());
            m_order.pop_front();
        }
        return true;
    }

    void Forget(const SceneSource& scene)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto kept = m_scenes.find(KeyOf(scene));
        if (kept != m_scenes.end() && kept->second.picture == scene.picture)
            kept->second.bytes = std::shared_future<QByteArray>();
    }

private:
    struct Kept
    {
        SitePicture picture;
        std::shared_future<QByteArray> bytes;
    };

    mutable std::mutex m_mutex;
    std::map<Key, Kept> m_scenes;
    std::deque<Key> m_order;
};

CPaintedScenes& Painted()
{
    static CPaintedScenes scenes;
    return scenes;
}

// The device's painting threads, started when first needed; the scenes are
// taken up in the order they were asked for.
class CPainters
{
public:
    void Start(std::function<void()> job)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        while (m_threads.size() < static_cast<std::size_t>(kPaintingThreads))
            m_threads.emplace_back([this] { Work(); });
        m_jobs.push_back(std::move(job));
        m_wake.notify_one();
    }

    // Drops the paintings not started and joins the threads once the
    // running ones are done.
    void Stop()
    {
        std::vector<std::thread> threads;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_jobs.clear();
            m_bStopping = true;
            threads.swap(m_threads);
        }
        m_wake.notify_all();
        for (std::thread& thread : threads)
            thread.join();
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bStopping = false;
        m_idle.notify_all();
    }

    // Waits until every painting started so far is done.
    void Wait()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_idle.wait(lock, [this] { return m_jobs.empty() && m_iRunning == 0; });
    }

private:
    void Work()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return m_bStopping || !m_jobs.empty(); });
            if (m_bStopping)
                return;
            std::function<void()> job = std::move(m_jobs.front());
            m_jobs.pop_front();
            ++m_iRunning;
            lock.unlock();
            job();
            job = nullptr;
            lock.lock();
            if (--m_iRunning == 0)
                m_idle.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<std::function<void()>> m_jobs;
    int m_iRunning = 0;
    bool m_bStopping = false;
    std::vector<std::thread> m_threads;
};

// Lives as long as the process; its threads end with the application.
CPainters& Painters()
{
    static CPainters* const painters = new CPainters;
    return *painters;
}

// Paintings still running when the application ends would paint without
// its fonts: the end waits for them and drops those not started, whose
// scenes are then painted when asked for.
void StopPainting()
{
    Painters().Stop();
}

}  // namespace scene_files

void PaintScenesAhead(const std::vector<SceneSource>& scenes)
{
    if (scenes.empty())
        return;
    StartPaintingThread(&scene_files::StopPainting, [&scenes] {
        for (const SceneSource& scene : scenes) {
            auto promise = std::make_shared<std::promise<QByteArray>>();
            if (!scene_files::Painted().Keep(scene, promise->get_future().share()))
                continue;
            scene_files::Painters().Start([promise, scene] { promise->set_value(PaintScene(scene)); });
        }
    });
}

void WaitScenesPainted()
{
    scene_files::Painters().Wait();
}

QByteArray PaintScene(const SceneSource& scene)
{
    return JpegOf(SearchSceneFrame(scene.picture, scene.cameraName));
}

QByteArray SceneFile(const SceneSource& scene)
{
    const std::optional<std::shared_future<QByteArray>> painted = scene_files::Painted().Find(scene);
    if (painted && painted->valid()) {
        try {
            return painted->get();
        } catch (const std::future_error&) {
            // Dropped unpainted at the application's end.
            scene_files::Painted().Forget(scene);
        }
    }
    return PaintScene(scene);
}

}  // namespace simsite
