#include "KPX/Thread.h"

#include <pthread.h>

#include <cerrno>

#include "KPX/LastError.h"

struct KPX_ThreadObject
{
    KPX_ThreadEntry entry = nullptr;
    void* argument = nullptr;
    pthread_t thread{};
};

namespace {

void* KPXThreadStart(void* object)
{
    const auto* thread = static_cast<KPX_ThreadObject*>(object);
    thread->entry(thread->argument);
    return nullptr;
}

}  // namespace

KPX_HTHREAD KPX_Thread_Create(KPX_ThreadEntry entry, void* argument, std::size_t stackSize)
{
    if (!entry) {
        KPX::details::Fail(EINVAL);
        return nullptr;
    }
    auto* thread = new KPX_ThreadObject{entry, argument};
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    int error = stackSize > 0 ? pthread_attr_setstacksize(&attributes, stackSize) : 0;
    if (error == 0)
        error = pthread_create(&thread->thread, &attributes, &KPXThreadStart, thread);
    pthread_attr_destroy(&attributes);
    if (error != 0) {
        delete thread;
        KPX::details::Fail(error);
        return nullptr;
    }
    return thread;
}

int KPX_Thread_Wait(KPX_HTHREAD thread)
{
    if (!thread)
        return KPX::details::Fail(EINVAL);
    const int error = pthread_join(thread->thread, nullptr);
    if (error != 0)
        return KPX::details::Fail(error);
    delete thread;
    return 0;
}
