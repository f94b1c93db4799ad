/*
 * Decodes queued asset pictures on one background thread, with one mutex guarding all shared
 * state. StartPictureDecode appends a job and starts the thread when none is running. Work takes
 * jobs in queue order and reads and decodes each one outside the lock. TakeDecodedPicture waits
 * for a begun job and removes it. DropDecodedPictures removes the jobs not yet begun, waits for
 * the thread to stop and joins it.
 */
#include "platform/picture_prefetch.h"

#include <condition_variable>
#include <functional>
#include <list>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/asset_files.h"

namespace {

struct Job {
  std::string path;
  // The reader is captured when the job is queued, so the asset is found the way it was found at
  // that moment.
  std::function<bool(std::vector<uint8_t>&)> read;
  bool begun = false;
  bool done = false;
  bool decoded = false;
  Picture picture;  // the decoding thread's until done
};

struct Prefetch {
  std::mutex mutex;
  std::condition_variable finished;  // a job is done, or the thread has stopped
  // A std::list keeps each Job at a fixed address, so the worker's pointer survives other jobs
  // being added or removed while it works unlocked.
  std::list<Job> jobs;               // a job stays where it is while decoded
  std::thread worker;
  // StartPictureDecode sets this before starting the thread; Work clears it under the lock just
  // before it returns.
  bool working = false;  // the thread runs and will look at the queue again
};

Prefetch& P() {
  static Prefetch* prefetch = new Prefetch();
  return *prefetch;
}

Job* Find(Prefetch& p, const char* path) {
  for (Job& job : p.jobs)
    if (job.path == path) return &job;
  return nullptr;
}

void Work() {
  Prefetch& p = P();
  std::unique_lock<std::mutex> lock(p.mutex);
  while (true) {
    Job* job = nullptr;
    for (Job& j : p.jobs)
      if (!j.begun) {
        job = &j;
        break;
      }
    if (job == nullptr) break;
    job->begun = true;
    // Reading and decoding run without the lock, so callers can queue, query or take other jobs
    // meanwhile. No one removes a begun job before done is set, so job stays valid.
    lock.unlock();
    std::vector<uint8_t> bytes;
    Picture picture;
    const bool decoded = job->read(bytes) && DecodePicture(bytes.data(), bytes.size(), picture);
    lock.lock();
    job->picture = std::move(picture);
    job->decoded = decoded;
    job->done = true;
    p.finished.notify_all();
  }
  // Once this is false the thread will not pick up another job, so the next StartPictureDecode
  // joins it and starts a new one.
  p.working = false;
  p.finished.notify_all();
}

}  // namespace

void StartPictureDecode(const char* path) {
  if (path == nullptr) return;
  Prefetch& p = P();
  std::unique_lock<std::mutex> lock(p.mutex);
  if (Find(p, path)) return;
  Job& job = p.jobs.emplace_back();
  job.path = path;
  job.read = DetachedAssetReader(path);
  if (p.working) return;
  // A thread that stopped has let go of the lock for good; it only has to end.
  if (p.worker.joinable()) p.worker.join();
  p.working = true;
  p.worker = std::thread(Work);
}

bool TakeDecodedPicture(const char* path, Picture& out) {
  if (path == nullptr) return false;
  Prefetch& p = P();
  std::unique_lock<std::mutex> lock(p.mutex);
  if (p.jobs.empty()) return false;
  Job* job = Find(p, path);
  if (job == nullptr) return false;
  // A job that has not begun is not waited for: its done flag is false, so it is removed and false
  // is returned.
  if (job->begun) p.finished.wait(lock, [job] { return job->done; });
  const bool decoded = job->done && job->decoded;
  if (decoded) out = std::move(job->picture);
  // A path is taken at most once; a second call for it returns false.
  p.jobs.remove_if([job](const Job& j) { return &j == job; });
  return decoded;
}

bool DecodedAhead(const char* path) {
  if (path == nullptr) return false;
  Prefetch& p = P();
  std::lock_guard<std::mutex> lock(p.mutex);
  const Job* job = Find(p, path);
  return job && job->done;
}

bool AnyDecodedAhead() {
  Prefetch& p = P();
  std::lock_guard<std::mutex> lock(p.mutex);
  for (const Job& job : p.jobs)
    if (job.done) return true;
  return false;
}

void DropDecodedPictures() {
  Prefetch& p = P();
  std::unique_lock<std::mutex> lock(p.mutex);
  // Jobs not yet begun go first, so the worker finds the queue empty after its current job and
  // stops.
  p.jobs.remove_if([](const Job& j) { return !j.begun; });
  p.finished.wait(lock, [&p] { return !p.working; });
  p.jobs.clear();
  // The thread has already cleared working, so the join only waits for it to return.
  if (p.worker.joinable()) p.worker.join();
}
