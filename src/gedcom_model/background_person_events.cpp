#include "gedcom_model/background_person_events.h"

#include "model/individual.h"
#include "model/individual_list.h"

#include <chrono>
#include <system_error>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// Every thread allocates from the one heap the main thread uses. With a heap of its own the
// helper's short-lived memory (the pool's index, the date readings) would, once freed, stay apart
// from the main thread's heap, which would then grow instead of reusing it: the open's peak rose
// by about a tenth of the file size that way.
void oneHeapForAllThreads()
{
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 1);
#endif
}

} // namespace

BackgroundPersonEvents::BackgroundPersonEvents(const TindividualList &persons, const EventContext &context)
    : m_persons(persons.begin(), persons.end()), m_context(context)
{
    oneHeapForAllThreads();
    try {
        m_thread = std::jthread([this](std::stop_token stop) { fill(stop); });
    } catch (const std::system_error &) {
        fill(std::stop_token()); // no thread to be had: the same work, at once
    }
}

void BackgroundPersonEvents::fill(std::stop_token stop)
{
    try {
        for (Tindividual *person : m_persons) {
            if (stop.stop_requested())
                break;
            person->RecalculateEventData(m_context);
        }
    } catch (...) {
        m_failure = std::current_exception();
    }
    const std::lock_guard<std::mutex> locked(m_lock);
    m_done = true;
    m_doneChanged.notify_all();
}

void BackgroundPersonEvents::finish(const std::function<void()> &whileWaiting)
{
    if (whileWaiting) {
        std::unique_lock<std::mutex> locked(m_lock);
        while (!m_doneChanged.wait_for(locked, std::chrono::milliseconds(20), [this] { return m_done; })) {
            locked.unlock();
            whileWaiting();
            locked.lock();
        }
    }
    if (m_thread.joinable())
        m_thread.join();
    if (m_failure)
        std::rethrow_exception(std::exchange(m_failure, nullptr));
}
