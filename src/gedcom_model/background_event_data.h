#pragma once
// The event data of every person (birth, baptism, death and burial records) and then of every
// family (marriage and divorce records), filled on a second thread while the open goes on with
// sorting, linking and names on the main thread. The two sides write different members of the
// persons and families and share nothing else: the helper reads the line store, which no longer
// changes, a family's own lines and the date settings, and owns the event records and the text pool
// it is handed until finish(). The main thread must make or free no event record meanwhile, must
// not read the records being filled, and must let no window messages run (a window could read a
// record being filled).
#include "model/event_data.h"

#include <functional>
#include <future>
#include <stop_token>
#include <thread>
#include <vector>

class FamConventions;
class Tfamily;
class TfamilyList;
class Tindividual;
class TindividualList;

class BackgroundEventData {
public:
    // Starts filling the records of the persons and the families the lists hold now, each as
    // Tindividual::RecalculateEventData(context) and Tfamily::RecalculateEventData(context,
    // conventions) do; `conventions` must outlive the helper.
    BackgroundEventData(const TindividualList &persons, const TfamilyList &families, const EventContext &context,
                        const FamConventions &conventions);
    // Waits until every person and family is done, calling `whileWaiting` about every 20 ms
    // meanwhile (it may throw to leave early, see the destructor); rethrows what the helper threw
    // (running out of memory).
    void finish(const std::function<void()> &whileWaiting = {});
    // Without finish (the open is leaving early): asks the helper to stop after its current
    // person or family and waits for it.
    ~BackgroundEventData() = default;

    BackgroundEventData(const BackgroundEventData &) = delete;
    BackgroundEventData &operator=(const BackgroundEventData &) = delete;

private:
    void fill(std::stop_token stop);

    // Copies: the main thread reorders the lists meanwhile.
    std::vector<Tindividual *> m_persons;
    std::vector<Tfamily *> m_families;
    EventContext m_context;
    const FamConventions &m_conventions;
    std::promise<void> m_done; // set when the helper ends, with what it threw
    std::future<void> m_result = m_done.get_future();
    std::jthread m_thread; // last: started once the members it uses are ready, stopped first
};
