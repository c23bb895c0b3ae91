#pragma once
// The event data of every person (birth, baptism, death and burial records), filled on a second
// thread while the open goes on with sorting, linking and names on the main thread. The two sides
// write different members of the persons and share nothing else: the helper reads the line store,
// which no longer changes, and the date settings, and owns the event records and the text pool it
// is handed until finish(). The main thread must make or free no event record meanwhile, and must
// let no window messages run (a window could read a record being filled).
#include "model/event_data.h"

#include <functional>
#include <future>
#include <stop_token>
#include <thread>
#include <vector>

class Tindividual;
class TindividualList;

class BackgroundPersonEvents {
public:
    // Starts filling the records of the persons `persons` holds now, each as
    // Tindividual::RecalculateEventData(context) does.
    BackgroundPersonEvents(const TindividualList &persons, const EventContext &context);
    // Waits until every person is done, calling `whileWaiting` about every 20 ms meanwhile (it may
    // throw to leave early, see the destructor); rethrows what the helper threw (running out of
    // memory).
    void finish(const std::function<void()> &whileWaiting = {});
    // Without finish (the open is leaving early): asks the helper to stop after its current
    // person and waits for it.
    ~BackgroundPersonEvents() = default;

    BackgroundPersonEvents(const BackgroundPersonEvents &) = delete;
    BackgroundPersonEvents &operator=(const BackgroundPersonEvents &) = delete;

private:
    void fill(std::stop_token stop);

    std::vector<Tindividual *> m_persons; // a copy: the main thread reorders the list meanwhile
    EventContext m_context;
    std::promise<void> m_done; // set when the helper ends, with what it threw
    std::future<void> m_result = m_done.get_future();
    std::jthread m_thread; // last: started once the members it uses are ready, stopped first
};
