#pragma once

#include "engine/core/AsyncOperation.h"
#include "engine/io/web/WebResponse.h"

#include <cstdint>
#include <span>
#include <string>

namespace engine {

// A request started by WebRequests. It completes once, inside WebRequests::Poll, with exactly one of
// success, protocol error or connection error. An aborted request never completes: IsDone stays false
// and its completion callbacks never run.
class WebRequestOperation final : public AsyncOperation {
public:
    WebRequestResult Result() const { return response_.result; }
    bool IsAborted() const { return response_.result == WebRequestResult::Aborted; }
    long ResponseCode() const { return response_.responseCode; }
    const std::string& Error() const { return response_.error; }
    const std::string& Text() const { return response_.body; }
    std::span<const std::uint8_t> Bytes() const;

private:
    friend class WebRequests;

    void Resolve(WebResponse response);
    void MarkAborted() { response_.result = WebRequestResult::Aborted; }

    WebResponse response_;
};

} // namespace engine
