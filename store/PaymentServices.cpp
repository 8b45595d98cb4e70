/*
 * Keeps the payment settings and web-view factory in the Runtime, where payment screens look them
 * up; without a Runtime the lookup gives null.
 */
#include "store/PaymentServices.h"

#include "engine/core/Runtime.h"

PaymentServices& PaymentServices::Install(engine::Runtime& runtime, PaymentSettings settings,
                                          engine::WebViewFactory webViews) {
    return runtime.Install<PaymentServices>(std::move(settings), std::move(webViews));
}

const PaymentServices* PaymentServices::Find() {
    return engine::Runtime::Exists() ? engine::Runtime::Current().Find<PaymentServices>() : nullptr;
}
