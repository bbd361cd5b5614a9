# As event scripts, these leave no record in the player's save slot.
script heatwave key=HEATWAVE group=HEATWAVE event

room 1 at=09:00 with=s,y
title One July, used | 중고 7월 하나 | Un julio, usado | 二手的七月
[Bgm;chat]
s: A gentleman has handed in a July. He says that it was in his loft.
y: Is that why the stamps have curled up?
? Where have you put it?
  s: In the stationery cupboard.
? Does the lid fit?
  s: It very nearly does.
end
s: I foresee no difficulty. Regards, Corvin.

room 2 at=11:00 with=s,j
title The lid | 뚜껑 | La tapa | 蓋子
j: WHO OPENED THE CUPBOARD
s: I required a paper clip.
j: my balloon's gone up BY ITSELF

room 3 at=13:00 with=y,g
title Wilting | 시들시들 | Marchitos | 都蔫了
y: The leeks are lying down. I've told them it's allowed.
g: cellar is full
g: of colleagues

room 4 at=14:00 with=h,d
title A cold snap is forecast | 한파 예보 | Se anuncia ola de frío | 寒流預報
h: I have forecast more heat, in the hope of being wrong.
d: Honk.
h: Yes, I know that it has never been so hot. Even my errors are melting.

room 5 at=15:00 with=j,y
title Ice cream by air | 하늘에서 온 아이스크림 | Helado por vía aérea | 空運冰淇淋
j: I've flown in six ice creams!!
y: It's a lovely soup.
? I'll have the pink one.
  j: they're ALL the pink one now
? Save some for Mizzle.
  y: It's gone so small. It's sitting in an egg cup.
end

room 6 at=16:00 with=s,x
title An inspection | 시찰 | Una inspección | 視察
x: The Bureau has detected an unscheduled July.
s: It is being held pending enquiries.
x: It is being held by a chair wedged under a handle.

room 7 at=18:00 with=g,u
title Night does not help | 밤이 와도 | La noche no ayuda | 入夜也沒用
g: cant sleep
u: I remember... that July. It was the year... the school stayed shut.
g: whose was it
u: Ask... who learned to swim.

room 8 at=09:00 with=s,h
title The ledger | 장부 | El registro | 帳冊
s: Eleven children learned to swim that summer. Ten have left the island.
h: And the eleventh?
s: He brings the post.

room 9 at=11:00 with=v,j
title The captain | 선장 | El capitán | 船長
j: Captain!! Did you lose a JULY??
v: Put one down somewhere. Best I ever had.
v: Didn't like to use it up.

room 10 at=14:00 with=v,s,y
title Signed for | 수령 확인 | Firmado | 簽收
s: Sign here, please. The pen is hot.
y: What will you do with it?
v: Take it out past the point. Have a swim.
? Can we all come?
  v: Boat holds twelve.
? Don't put it back in the loft.
  v: No. Reckon they're for using.
end

room 11 at=17:00 with=h,g,j
title Everybody in | 모두 풍덩 | Todos al agua | 全員下水
j: DRAV IS SWIMMING!! IN THE HAT!!
g: its a swimming hat
h: I am floating, and I wish it to be known that I am superb at it.

room 12 at=21:00 with=s,y,d
title A cool evening | 선선한 저녁 | Una tarde fresca | 涼爽的傍晚
y: Mizzle's back to its proper size. It's raining on the step, just for the smell.
s: One July, returned to its owner and entirely spent.
y: [IMG;heatwave]
d: Honk.

script leekshow key=LEEKSHOW group=LEEKSHOW event

room 1 at=08:00 with=y,j
title The contender | 출전 선수 | El aspirante | 參賽者
[Bgm;y_fun]
y: This is Gerald. He's three feet long and I've told him it's only a bit of fun.
j: CRUSH THEM, GERALD
? He looks like a winner.
  y: Don't. He'll get ideas.
? Is a private cloud allowed?
  y: I asked. They said nobody had ever been silly enough.
end

room 2 at=12:00 with=y,s late=d
title An incident | 사건 발생 | Un incidente | 突發事件
s: The judges are delayed. There is a goose in the tent.
in d
d: Honk.
y: He's only had the end. Gerald's being very brave.

room 3 at=17:00 with=y,h,g
title Second again | 또 2등 | Segundo otra vez | 又是第二
y: Second! By one inch. It's the inch that Holmwyck had.
h: An outrage. I shall forecast at them.
y: No, I'm glad. I wouldn't know where to stand if I won.
y: [IMG;leekshow]
g: soup at eight
