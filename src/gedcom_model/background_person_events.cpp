#include "gedcom_model/background_person_events.h"

#include "model/individual.h"
#include "model/individual_list.h"

#include <chrono>
#include <system_error>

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
        m_done.set_value();
    } catch (...) {
        m_done.set_exception(std::current_exception());
    }
}

void BackgroundPersonEvents::finish(const std::function<void()> &whileWaiting)
{
    if (whileWaiting)
        while (m_result.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready)
            whileWaiting();
    if (m_thread.joinable())
        m_thread.join();
    if (m_result.valid())
        m_result.get(); // rethrows what the helper threw
}
