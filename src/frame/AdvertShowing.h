#pragma once

// What shows an advert and waits for its end: the advert assets tell it how the advert ended.
class AdvertShowing {
public:
    virtual ~AdvertShowing() = default;
    // The advert ended as it should: an interstitial closed, a rewarded advert earned its reward.
    virtual void Next() = 0;
    // No advert was loaded to show.
    virtual void Fail() = 0;
    // A rewarded advert closed before its reward.
    virtual void Back() = 0;
};
