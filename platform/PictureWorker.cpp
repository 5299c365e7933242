// The worker that draws a window's pictures while the window is built.
#include "platform/PictureWorker.h"

#include "platform/ResourceModule.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>

namespace {

struct PictureKey {
    QLatin1StringView file;
    QSize pixels;
    friend bool operator==(const PictureKey&, const PictureKey&) = default;
};

size_t qHash(const PictureKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.file, key.pixels.width(), key.pixels.height());
}

struct Job {
    enum class State { Queued, Drawing, Done };
    State state = State::Queued;
    QImage image;
};

// The picture the main thread allocated, with the pixels the worker drew. The pictures stay for
// the whole run; made by the main thread they lie among its memory, where a thread of its own
// would have opened a heap of its own for them, which stays as large as it once grew.
void Fill(QImage& picture, QImage&& drawn) {
    if (drawn.isNull() || drawn.format() != picture.format() || drawn.size() != picture.size() ||
        drawn.bytesPerLine() != picture.bytesPerLine()) {
        picture = std::move(drawn);
        return;
    }
    std::memcpy(picture.bits(), drawn.constBits(), static_cast<std::size_t>(drawn.sizeInBytes()));
}

class Worker {
public:
    ~Worker() { Stop(); }

    void Open() {
        const std::lock_guard lock(m_mutex);
        ++m_nOpenBatches;
    }

    void Close() {
        const std::lock_guard lock(m_mutex);
        m_nOpenBatches = std::max(0, m_nOpenBatches - 1); // none once stopped
        m_changed.notify_all();
    }

    void Prepare(const PictureKey& key) {
        std::unique_lock lock(m_mutex);
        if (m_nOpenBatches == 0 || m_jobs.contains(key)) {
            return;
        }
        m_jobs.insert(
            key, Job{Job::State::Queued, QImage(key.pixels, QImage::Format_ARGB32_Premultiplied)});
        m_queue.push_back(key);
        if (m_bRunning) {
            m_changed.notify_all();
            return;
        }
        // The worker before has drawn all it was given and is ending, if it has not ended yet.
        if (m_thread.joinable()) {
            m_thread.join();
        }
        m_bRunning = true;
        m_thread = std::thread([this] { Run(); });
        RegisterStop();
    }

    std::optional<QImage> Take(const PictureKey& key) {
        std::unique_lock lock(m_mutex);
        auto job = m_jobs.find(key);
        if (job == m_jobs.end()) {
            return std::nullopt;
        }
        if (job->state == Job::State::Queued) {
            m_jobs.erase(job); // the worker passes over its place in the queue
            return std::nullopt;
        }
        m_changed.wait(lock, [this, &key] { return m_jobs.value(key).state == Job::State::Done; });
        QImage image = m_jobs.take(key).image;
        return image;
    }

    // Before the application's fonts and screens go: whatever the worker has not begun is
    // dropped, what it draws is waited for.
    void Stop() {
        {
            const std::lock_guard lock(m_mutex);
            m_nOpenBatches = 0;
            for (const PictureKey& key : m_queue) {
                if (auto job = m_jobs.find(key);
                    job != m_jobs.end() && job->state == Job::State::Queued) {
                    m_jobs.erase(job);
                }
            }
            m_queue.clear();
            m_changed.notify_all();
        }
        if (m_thread.joinable()) {
            m_thread.join();
        }
        const std::lock_guard lock(m_mutex);
        m_jobs.clear();
    }

private:
    void Run() {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_changed.wait(lock, [this] { return !m_queue.empty() || m_nOpenBatches == 0; });
            if (m_queue.empty()) {
                break;
            }
            const PictureKey key = m_queue.front();
            m_queue.pop_front();
            auto job = m_jobs.find(key);
            if (job == m_jobs.end() || job->state != Job::State::Queued) {
                continue;
            }
            job->state = Job::State::Drawing;
            lock.unlock();
            QImage image = DrawArtResource(key.file.data(), key.pixels);
            lock.lock();
            // A drawing job stays in the table until it is taken, so it is still there.
            job = m_jobs.find(key);
            Fill(job->image, std::move(image));
            job->state = Job::State::Done;
            m_changed.notify_all();
        }
        m_bRunning = false;
    }

    static void RegisterStop();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<PictureKey> m_queue;
    QHash<PictureKey, Job> m_jobs;
    std::thread m_thread;
    int m_nOpenBatches = 0;
    bool m_bRunning = false;
};

Worker& TheWorker() {
    static Worker worker;
    return worker;
}

void StopWorker() {
    TheWorker().Stop();
}

// The application's destructor calls its post routines first, while fonts and screens are
// still there for a picture being drawn.
void Worker::RegisterStop() {
    static const bool registered = [] {
        qAddPostRoutine(StopWorker);
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace

PictureBatch::PictureBatch() {
    TheWorker().Open();
}

PictureBatch::~PictureBatch() {
    TheWorker().Close();
}

void PreparePicture(const char* file, QSize pixels) {
    TheWorker().Prepare({QLatin1StringView(file), pixels});
}

std::optional<QImage> TakePreparedPicture(const char* file, QSize pixels) {
    return TheWorker().Take({QLatin1StringView(file), pixels});
}
