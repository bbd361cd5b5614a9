#pragma once

/// Buying the locked stories. Each purchase ends by loading the story select again.
namespace Nimbra::StorySelect {

int DeepStoryPrice();

void UnlockDeepStory();
void ShowDiscountMessage(int price, int discountRate);
void UnlockAnotehrStory();
void UnlockSorelStory();

}  // namespace Nimbra::StorySelect
