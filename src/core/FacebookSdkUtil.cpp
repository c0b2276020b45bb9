#include "core/FacebookSdkUtil.h"

#include "platform/android/SocialLogin.h"

void FacebookSdkUtil::init() {
  android::SocialLogin::Current().Init();
}
