#include "platform/Log.h"

#include <fstream>

namespace vkvr {

/// A file stream that ignores the flush ACE asks for after every line, which would cost more than the line.
class LogStream : public std::ostream {
public:
    explicit LogStream(const std::string& path) : std::ostream(nullptr)
    {
        if (buffer_.open(path, std::ios::out | std::ios::trunc) != nullptr)
            rdbuf(&buffer_);
    }

    void writeOut() { buffer_.writeOut(); }

private:
    struct LazyBuffer : std::filebuf {
        int sync() override { return 0; }
        void writeOut() { std::filebuf::sync(); }

        /// ACE cuts an overlong line short, and its line break with it.
        std::streamsize xsputn(const char* text, std::streamsize length) override
        {
            const std::streamsize written = std::filebuf::xsputn(text, length);
            if (length >= ACE_MAXLOGMSGLEN - 1 && text[length - 1] != '\n')
                sputc('\n');
            return written;
        }
    };

    LazyBuffer buffer_;
};

namespace {

std::unique_ptr<LogStream> OpenLogStream(const std::string& path)
{
    return std::make_unique<LogStream>(path);
}

void ReplaceFlags(ACE_Log_Msg& log, unsigned long flags)
{
    log.clr_flags(~0UL);
    log.set_flags(flags);
}

} // namespace

LogScope::LogScope(const std::string& path, LogMask mask)
    : stream_(OpenLogStream(path)), hostStream_(ACE_LOG_MSG->msg_ostream()), hostFlags_(ACE_LOG_MSG->flags()),
      hostProcessMask_(ACE_LOG_MSG->priority_mask(mask, ACE_Log_Msg::PROCESS)),
      hostThreadMask_(ACE_LOG_MSG->priority_mask(0, ACE_Log_Msg::THREAD))
{
    // The one-argument form leaves ownership alone; the other would delete a stream that ACE holds for the
    // host.
    ACE_LOG_MSG->msg_ostream(stream_.get());
    ReplaceFlags(*ACE_LOG_MSG, ACE_Log_Msg::OSTREAM);
    activeStream_ = stream_.get();
    activeMask_ = mask;
}

LogScope::~LogScope()
{
    activeMask_ = 0;
    activeStream_ = nullptr;
    ACE_Log_Msg& log = *ACE_LOG_MSG;
    ReplaceFlags(log, hostFlags_);
    log.msg_ostream(hostStream_);
    log.priority_mask(hostProcessMask_, ACE_Log_Msg::PROCESS);
    log.priority_mask(hostThreadMask_, ACE_Log_Msg::THREAD);
}

void FlushLog()
{
    if (LogScope::activeStream_ == nullptr)
        return;
    ACE_Log_Msg& log = *ACE_LOG_MSG;
    log.acquire();
    LogScope::activeStream_->writeOut();
    log.release();
}

} // namespace vkvr
