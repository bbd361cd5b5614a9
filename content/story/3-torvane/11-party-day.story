# The first room of this group is also the game's reference room for the times of guests' replies.
script h24 key=TORVANE2_4 absent=ha24 present=hp24 route=h group=TORVANE2_4 download=h

room 1 at=08:00 with=h,s
title The last forecast
[Bgm;h]
in you
h: Islanders. Tonight: a westerly gale at nine, clearing by midnight. Stars to follow.
s: Torvane, that is what the barometer says.
h: I know, dear. I have always known. I thought that I might try being believed.
? I believe you. ++h
  h: Then bring a coat, my barometer.
? How does it feel? ++h
  h: Like a first night. I may be sick in the fire bucket.
end
s: I shall go and warn the fishing fleet that you mean it. Regards, Corvin.
