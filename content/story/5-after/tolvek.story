# The hard answers of an episode add up to one point more than its limit. The rows are in tables/ChatroomTable.tolvek_after.tsv.
script vae key=AE_V

room 1
[Bgm;v]
in you
v: We had the ferry's floor up today. There was a mailbag under it.
v: Six letters. All to me. All from my brother Aurik.
v: The first says: I am taking the boat for a week.
? Perhaps he meant it.
  v: He always meant it. That was his gift.
? That was thirty years ago. ++++judge
  v: A long week.
end
v: He says he didn't wake me because I looked tired.
? Were you?
  v: I was. I'd forgotten that he noticed things.
? He didn't wake you because you'd have said no. +++judge
  v: I would have.
end
v: That's enough for one tide.

room 2
[Bgm;v_sad]
v: Second letter. He sold her. Our father's boat, to a man who painted her yellow.
? Does he say why?
  v: A doctor's bill. He doesn't say whose.
? Half of her was yours. +++judge
  v: The better half. The end that steers.
end
v: He kept the bell, he says.
? Then he couldn't let all of her go.
  v: No. It's a heavy bell to carry about.
? How generous of him. ++judge
  v: It was cracked anyway.
end
v: Yellow, though.

room 3
[Bgm;nar]
v: The third is a postcard. It says: Weather lovely.
v: Four years, and two words.
? Maybe it was all that he could manage.
  v: The pen's gone through the card. He pressed hard.
? You deserved more than that. +++judge
  v: I'd have liked a verb.
end
novel
[Bg;harbour]
> He turns the card over. The picture is of a harbour very like this one.
v: \std\v\0\2\m He could have gone anywhere.
end

room 4
[Bgm;v_sad]
v: Fourth. He'd heard about Mother. He says he came as far as the pier on the other side.
? He was waiting for you to answer.
  v: And I was standing on his letters the whole time.
? He should have crossed. ++++judge
  v: It's forty minutes. I do it twice a day.
end
v: He watched my ferry come and go, and didn't board.
? He was ashamed.
  v: It runs in the family. We call it being busy.
? He let you carry her alone. +++judge
  v: I had Corvin. But yes.
end
v: I remember a man on that pier. I thought he'd missed the boat.

room 5
[Bgm;strange]
v: The fifth has coins in it. Eleven. First instalment, it says.
? It was a start.
  v: It was likely his dinner.
? Eleven coins, for a boat. +++judge
  v: At that rate, six hundred years.
end
v: He asks me to send word if I want the rest.
? And no word came.
  v: So he thinks I wouldn't even take his money.
? He didn't need permission to pay. +++judge
  v: No. He liked a reason to stop.
end
v: They aren't even legal tender now.

room 6
[Bgm;light_sad]
v: Last one. He won't write again, he says. But he'll be on that pier each midsummer, at the turn of the tide.
v: That's Thursday.
? He may still be coming.
  v: Twenty-four midsummers. He never could take a hint.
? You don't owe him Thursday. +++judge
  v: No. I don't.
end
novel
[Bg;lighthouse_night]
> He puts the six letters in order and ties them with net twine.
v: \std\v\0\0\m Help me count the lamps.
end

room 7
[Bgm;light]
v: Thursday. High water. There's an old man on the pier with a bell.
novel
[Bg;harbour]
> Tolvek brings the ferry in more slowly than he has ever done.
v: \std\v\0\0\m Your post was delayed.
> The old man nods a great many times. He asks what the fare is.
v: \exp\v\0\1 Eleven coins. It's been paid. Mind the step.
end

room 8
[Bgm;v]
v: Thursday. Low water. I've written an answer.
novel
[Bg;harbour]
> He hands it across the gap to the old man on the pier, and keeps the engine running.
v: \std\v\0\0\m It says that you wronged me, and that I've had a good life regardless. Both are true.
> On the way home he stands straighter than you have ever seen him.
v: \exp\v\0\1 I put my address on the back. He can make of that what he likes.
end
