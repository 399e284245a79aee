/*
 * Watches parked connections with one epoll thread. Park puts a connection in the map and in
 * epoll; Run takes it out of both, either to hand it to resume_ or to let it close when its time
 * is up. mutex_ guards the map and the stop flag, and whoever moves a connection out of the map
 * owns it from then on.
 */
#include "server/IdleConnections.h"

#include <array>
#include <cerrno>
#include <system_error>
#include <vector>

#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace zereziv::server {

namespace {

// How often idle connections are checked against their time.
constexpr std::chrono::milliseconds kSweep{100};

} // namespace

IdleConnections::IdleConnections(Resume resume) : resume_(std::move(resume)) {
    epoll_ = ::epoll_create1(EPOLL_CLOEXEC);
    wake_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (epoll_ < 0 || wake_ < 0) {
        throw std::system_error(errno, std::generic_category(), "watching idle connections");
    }
    epoll_event event{};
    event.events = EPOLLIN;
    // wake_ is never a key in parked_, so its event only ends the wait and finds no connection.
    event.data.fd = wake_;
    ::epoll_ctl(epoll_, EPOLL_CTL_ADD, wake_, &event);
    thread_ = std::thread([this] { Run(); });
}

IdleConnections::~IdleConnections() {
    // The thread uses both descriptors, so it must have ended before they are closed.
    Stop();
    ::close(wake_);
    ::close(epoll_);
}

void IdleConnections::Park(std::unique_ptr<Connection> connection, Clock::time_point closeAt) {
    std::lock_guard lock(mutex_);
    if (stopped_) {
        return;
    }
    int fd = connection->socket();
    // The entry exists before epoll can report it, and Run needs the lock to look it up. Input
    // that came before this call is not lost: epoll reports it as soon as the socket is added.
    parked_[fd] = Parked{std::move(connection), closeAt};
    // One event, then the connection leaves the watch before anyone else may close its socket.
    epoll_event event{};
    event.events = EPOLLIN | EPOLLRDHUP | EPOLLONESHOT;
    event.data.fd = fd;
    if (::epoll_ctl(epoll_, EPOLL_CTL_ADD, fd, &event) != 0) {
        parked_.erase(fd);
    }
}

void IdleConnections::Stop() {
    std::map<int, Parked> closing;
    {
        std::lock_guard lock(mutex_);
        if (stopped_) {
            return;
        }
        stopped_ = true;
        closing.swap(parked_);
    }
    std::uint64_t one = 1;
    if (::write(wake_, &one, sizeof one) < 0) {
        // The thread still ends at its next sweep.
    }
    // Joins the watching thread, so Stop must not be called from resume_, which runs on it. The
    // connections in closing are destroyed after this, outside the lock.
    thread_.join();
}

std::size_t IdleConnections::Count() const {
    std::lock_guard lock(mutex_);
    return parked_.size();
}

void IdleConnections::Run() {
    std::array<epoll_event, 64> events{};
    auto nextSweep = Clock::now() + kSweep;
    while (true) {
        // The timeout keeps the sweep going when no socket has events. A failed wait returns -1,
        // and the loop over events then does nothing.
        int count = ::epoll_wait(epoll_, events.data(), static_cast<int>(events.size()),
                                 static_cast<int>(kSweep.count()));
        std::vector<std::unique_ptr<Connection>> ready;
        std::vector<std::unique_ptr<Connection>> expired;
        {
            std::lock_guard lock(mutex_);
            if (stopped_) {
                return;
            }
            auto take = [&](std::map<int, Parked>::iterator found, std::vector<std::unique_ptr<Connection>>& to) {
                ::epoll_ctl(epoll_, EPOLL_CTL_DEL, found->first, nullptr);
                to.push_back(std::move(found->second.connection));
                return parked_.erase(found);
            };
            for (int i = 0; i < count; ++i) {
                auto found = parked_.find(events[static_cast<std::size_t>(i)].data.fd);
                if (found != parked_.end()) {
                    take(found, ready);
                }
            }
            auto now = Clock::now();
            // Under heavy traffic the wait returns often; this limits the walk over the whole map
            // to once per sweep interval.
            if (now >= nextSweep) {
                for (auto it = parked_.begin(); it != parked_.end();) {
                    it = it->second.closeAt <= now ? take(it, expired) : std::next(it);
                }
                nextSweep = now + kSweep;
            }
        }
        // Called without the lock, since a resumed connection can come back through Park, which
        // takes it.
        for (auto& connection : ready) {
            resume_(std::move(connection));
        }
    }
}

} // namespace zereziv::server
