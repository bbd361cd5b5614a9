# Three hearts for the voice on the mast lead to its ending. The day with everyone ends well from 100 hearts in all.
script spc2 absent=spca2 present=spcp2 titles=christmas2.title. download=spc

room 1
title Midnight
[Bgm;carol]
g: merry christmas
g: crate is half water
in s
s: The lamp is lit, and the mast has begun reading the shipping forecast by itself.
? Merry Christmas, both of you. +15g
  g: said it first
? I'll go and listen to the mast. +u
  s: Do not stay long. People lose track of time up there.
  [MSG;spcd2_1_u]
end

room 1s
story The second sandwich
[Bg;snowy_lighthouse]
s: \std\s\0\1\m It is cheese. I did not like to presume with pickle.
> You eat it slowly, so that the watch will last.

room 2
title Too early
j: AWAKE!! Is it morning?? Is it NOW??
j: I've checked the fuel. Me. I CHECKED it.
? I'm proud of you. +15j
  j: [EMOTICON;love]
? Go back to sleep.
  j: can't. wearing goggles
end

room 2y
story The other mitten
[Bg;greenhouse]
y: \std\y\0\7\m It's got two thumbs. I was thinking about you and lost count.
y: \exp\y\0\1 She'll have a spare, I suppose.

room 2j
story The edge of the water
[Bg;harbour]
j: \std\j\0\2\m I haven't flown over the strait since the race.
j: If you came too, I'd have to pretend to be brave. That usually works.

room 3
title Before dawn
y: There's a little girl on the sea wall. She's got one mitten.
y: She says she isn't cold. Mizzle's raining on her.
? Take her some cocoa. +15y
  y: I took the whole pan.
? The voice says that the boat is near. +u
  y: It's said that about a lot of boats.
end

room 3h
story An honest glass
[Bg;lamp_room]
h: \std\h\0\0\m The glass says that he will be home by dusk. I can feel it in my earrings.
h: I dare not say it aloud. So I am saying it only to you.

room 4
title The Christmas forecast
h: Today: a heatwave, with locusts.
in j
j: that's the worst one you've EVER done
h: I am trying very hard.
? It's perfect. Keep being wrong. +15h
  h: Frogs by teatime!
? I prefer the forecast on the mast. +u
  h: That is forty years old, my barometer.
  [MSG;spcd2_4_2_u]
end

room 4g
story Foghorn
[Bg;fog_cellar]
g: \std\g\0\0\m fog carries sound
g: could lay a path. need another pair of hands

room 5
title Dinner is postponed
s: Christmas dinner is postponed until all hands are ashore. Regards, Corvin.
in y
y: Holmwyck would like it minuted that it's a nut roast.
? Minuted with pleasure. +15s
  s: Carried unanimously.
? I'm not hungry anyway.
  y: I'll keep you a parsnip.
end

room 5s
story Form 25
[Bg;office]
s: \std\s\0\0\m I have made out the receipt in large letters, so that a person of six may sign it.
s: \exp\s\0\1 I have also bought a crayon. Out of my own pocket.

room 5j
story Lift-off
[Bg;open_sky]
> Pellaro holds the rope until the very last moment, and a little after.
j: \std\j\1\1\m LET GO, Pellaro!! I'm all right!! I'm actually all right!!

room 6
title A speck
g: something on the water
in h
h: A sail? A whale? A critic?
g: a speck
? Keep your eyes on it, Drav. +15g
  g: havent blinked
? The mast saw it first. +u
  g: come down from there
end

room 7
title The Patience
s: It is the Patience. Her engine has stopped, and she is being rowed.
in j
j: I'm right over him!! He's waving an OAR!!
? Everybody to the harbour! +15s
  s: At a brisk walk, please.
? I'll stay by the radio.
  j: you'll miss the good bit!!
end

room 7h
title She said it aloud
h: He will be home by dusk. There. I have said it, and meant it.
in y
y: Nothing's fallen down, Torvane.
h: Give it a moment.
y: Still nothing.

room 7y
story On the sea wall
[Bg;harbour]
y: \std\y\0\0\m I told her it's all right to say that you're frightened. She said, are you?
y: \exp\y\0\1 I said only of asking somebody to dinner.

room 8
title One snowball left
y: There's only about a snowball left in the crate.
g: enough. it multiplies
y: Does it?
g: if its wanted

room 8h
title Right for once
j: Torvane's gone WHITE. She's never been right before, it's like watching someone learn to swim!!
g: shes asking for you
? Tell her I'm on my way. +h
  g: shes pretending not to wait
? Tell her bravo. +h
  j: she BOWED
end

room 8g
title A path of fog
g: laid the fog
j: It's a ROAD!! A road on the SEA!! You can hear the bell all the way down it!!
g: had help

room 8s
title The last of the oil
y: The lamp's running low.
s: I have put in the oil from my own stove. I shall wear a second waistcoat.
y: Corvin, it's December.
s: I am told that I shall have company. I expect to be quite warm.

room 8y
title Two thumbs
y: She likes the mitten. She says the extra thumb is for emergencies.
g: sensible child
story Rehearsing
[Bg;greenhouse]
y: \std\y\0\5\m Would you like to... no. There's a dinner, and... no.
> He is saying it to a leek. You go out, and come in again more loudly.

room 8j
title Over the strait
h: She is a mile out and has not screamed once. I am almost disappointed.
g: shes got a line on him
story Towing
[Bg;open_sky]
j: \std\j\0\4\m Don't look down. I looked down. It's all SEA.
j: \exp\j\0\1 Keep hold of my scarf and I can do this all day.

room 9
title Landfall
j: HE'S IN!! He's IN!!
g: she signed. in crayon
j: So why isn't it SNOWING??
story The lid
[Bg;harbour]
> The crate stands open on the quay. The snow looks at all the faces, and waits to be sure.

room 9h
title By dusk
v: Tied up at dusk, to the minute. Who called it?
h: I did, Captain. Kindly do not spread it about.
story Her cue
[Bg;harbour]
h: \std\h\1\1\m It only wants a cue. Stand by me, my barometer. I have stage fright.

room 9g
title Down the fog road
y: He rowed straight down the middle of it. He says it smelled of biscuits.
s: I shall overlook the use of office fog. Regards, Corvin.
story Rolling it up
[Bg;harbour]
g: \std\g\0\1\m take that end
g: walk towards me

room 9s
title Signed for
g: receipt is signed
j: Corvin's got something in his eye!! BOTH eyes!!
story Duplicate
[Bg;office]
s: \std\s\0\1\m She has drawn me on the back. I appear to be an egg.
s: There is somebody beside the egg. I believe that it is you.

room 9y
title Home
h: The child has been picked up and whirled. I have seen it done worse at the opera.
j: and Pellaro's put on a TIE!! who's THAT for!!

room 9j
title Soft landing
s: Mirelka has landed. On the ground, and on purpose.
y: She's asking if you saw. She's asked four times.

room 10h
title Beginners, please
h: The gallery, my barometer. Bring a coat and low expectations.

room 10g
title come up
g: im on the roof
g: yes. outside

room 10s
title After hours | 업무 시간 후 | Fuera de horario | 下班之後
s: The office is closed. I am nevertheless in it, and should welcome a caller. Regards, Corvin. | 센터는 문을 닫았습니다. 그럼에도 저는 안에 있으며, 방문객을 환영합니다. 코르빈 드림. | La oficina está cerrada. Aun así, yo estoy dentro, y una visita sería bienvenida. Atentamente, Corvin. | 本處已經休息。不過我仍在裡面，歡迎來訪。柯爾文敬上。

room 10y
title There's a dinner | 저녁 식사가 있어요 | Hay una cena | 有晚餐喔
y: There's a dinner. It's in the greenhouse. It's only got two chairs, sorry. | 저녁 식사가 있어요. 온실에서요. 의자가 두 개뿐이에요, 죄송해요. | Hay una cena. Es en el invernadero. Solo tiene dos sillas, perdona. | 有晚餐喔。在溫室裡。只有兩張椅子，抱歉。

room 10j
title One more flight | 한 번 더 비행 | Un vuelo más | 再飛一次
j: There's a bit of fuel left!! Want to see it from ABOVE?? | 연료가 조금 남았어!! 위에서 볼래?? | ¡¡Queda un poco de combustible!! ¿¿Quieres verlo desde ARRIBA?? | 燃料還剩一點！！要不要從上面看？？

room 10
title All hands | 전원 무사 | Todos en tierra | 全員到齊
s: All hands are ashore, and dinner is served. There is a place laid for you. Regards, all of us. | 모두 무사히 뭍에 올랐고, 저녁 식사가 준비되었습니다. 보호자님 자리도 마련해 두었습니다. 저희 모두 드림. | Todos están en tierra, y la cena está servida. Hay un cubierto puesto para usted. Atentamente, todos nosotros. | 全員都已上岸，晚餐也上桌了。我們替您留了位子。全體同仁敬上。

room 10b
title An empty place | 빈자리 | Un sitio vacío | 空著的位子
s: We have seen very little of you. Your plate is in the oven. Regards, Corvin. | 보호자님 얼굴을 거의 못 뵈었습니다. 접시는 오븐에 넣어 두었습니다. 코르빈 드림. | Le hemos visto muy poco. Su plato está en el horno. Atentamente, Corvin. | 我們很少見到您。您的那盤菜放在烤箱裡。柯爾文敬上。

script spchge voices=spchge_* download=spc

room 0
story
[Bg;snowy_lighthouse]
h: \std\h\1\1\m Tonight: snow. | \std\h\1\1\m 오늘 밤: 눈. | \std\h\1\1\m Esta noche: nieve. | \std\h\1\1\m 今晚：下雪。
> And it does, on the word, all over the island. | 그리고 그 말이 떨어지자마자, 온 섬에 눈이 내린다. | Y nieva, en cuanto lo dice, por toda la isla. | 話音剛落，全島便下起雪來。
h: \exp\h\0\6 Twice in one day. You are ruining my reputation, and I want you to go on. | \exp\h\0\6 하루에 두 번이나. 네가 내 명성을 망치고 있구나. 계속 그래 다오. | \exp\h\0\6 Dos veces en un día. Estás arruinando mi reputación, y quiero que sigas. | \exp\h\0\6 一天說中兩次。你正在毀掉我的名聲，而我希望你繼續。
[GameOver;xgood]

script spcgge voices=spcgge_* download=spc

room 0
story
[Bg;snowy_lighthouse]
> The snow comes down on a knitted cap that has not been outdoors since spring. | 봄 이후로 바깥에 나온 적 없는 털모자 위로 눈이 내린다. | La nieve cae sobre un gorro de punto que no ha salido al aire libre desde la primavera. | 雪落在一頂從春天起就沒出過門的毛線帽上。
g: \std\g\0\4\m oh | \std\g\0\4\m 아 | \std\g\0\4\m oh | \std\g\0\4\m 噢
g: \exp\g\0\6 better than pretending. stay | \exp\g\0\6 척하는 것보다 낫네. 있어 | \exp\g\0\6 mejor que fingir. quédate | \exp\g\0\6 比假裝好。留下來
[GameOver;xgood]

script spcsge voices=spcsge_* download=spc

room 0
story
[Bg;snowy_lighthouse]
> The window fills with white. Corvin notes the time, and then puts down his pen. | 창문이 하얗게 채워진다. 코르빈은 시각을 적고는 펜을 내려놓는다. | La ventana se llena de blanco. Corvin anota la hora, y luego deja la pluma. | 窗戶被白色填滿。柯爾文記下時間，然後放下了筆。
s: \std\s\0\1\m I have a card for you. I could not think how to sign it, as "regards" seemed insufficient. | \std\s\0\1\m 드릴 카드가 있습니다. 서명을 어떻게 해야 할지 몰랐습니다. '드림'으로는 부족한 것 같아서요. | \std\s\0\1\m Tengo una tarjeta para usted. No sabía cómo firmarla, porque «atentamente» me parecía insuficiente. | \std\s\0\1\m 我有張卡片要給您。我不知道該怎麼署名，因為「敬上」似乎不夠。
[GameOver;xgood]

script spcyge voices=spcyge_* download=spc

room 0
story
[Bg;snowy_lighthouse]
> Snow settles on the greenhouse, pane by pane, until it is a lantern with two people in it. | 온실 유리창마다 눈이 내려앉고, 온실은 두 사람이 든 등불이 된다. | La nieve se posa en el invernadero, cristal a cristal, hasta que es un farol con dos personas dentro. | 雪一片片落在溫室的玻璃上，直到溫室變成一盞裡面坐著兩個人的燈籠。
y: \std\y\0\6\m The bulbs will sleep now. I don't think I shall. I'm too pleased. | \std\y\0\6\m 이제 구근들은 잠들 거예요. 저는 못 잘 것 같아요. 너무 기뻐서요. | \std\y\0\6\m Los bulbos dormirán ahora. Yo no creo que pueda. Estoy demasiado contento. | \std\y\0\6\m 球根們現在要睡了。我大概睡不著。我太開心了。
[GameOver;xgood]

script spcjge voices=spcjge_* download=spc

room 0
story
[Bg;snowy_lighthouse]
> You tip the crate together. From above, snow looks like the island coming up to meet you. | 둘이 함께 상자를 기울인다. 위에서 보면, 눈은 섬이 당신을 맞으러 올라오는 것 같다. | Volcáis la caja entre los dos. Desde arriba, la nieve parece la isla subiendo a tu encuentro. | 你們一起把箱子傾倒。從上面看，雪就像整座島升上來迎接你。
j: \std\j\0\6\m I'm not working next Christmas. I'm going to be in one of the windows. Yours, if that's all right. | \std\j\0\6\m 내년 크리스마스엔 일 안 할 거야. 창문 안쪽에 있을 거야. 괜찮으면, 네 집 창문. | \std\j\0\6\m La próxima Navidad no trabajo. Voy a estar detrás de una de las ventanas. La tuya, si te parece bien. | \std\j\0\6\m 明年聖誕節我不上班。我要待在某扇窗戶裡面。你家的，如果可以的話。
[GameOver;xgood]

script spcdge voices=spcdge_* download=spc

room 0
story
[Bg;spc_crate]
> Mizzle gives the snow a nudge, and up it goes, and down it comes. | 미즐이 눈을 살짝 밀자, 눈이 올라갔다가 내려온다. | Mizzle le da un empujoncito a la nieve, y arriba que va, y abajo que viene. | 濛濛輕輕推了雪一下，雪飛上去，又落下來。
s: \std\s\0\1\l One snowfall, delivered. | \std\s\0\1\l 눈 한 차례, 배달 완료. | \std\s\0\1\l Una nevada, entregada. | \std\s\0\1\l 降雪一場，送達。
j: \std\j\1\1\r And one SNOWBALL, Corvin, DUCK!! | \std\j\1\1\r 그리고 눈뭉치 하나!! 코르빈, 피해!! | \std\j\1\1\r ¡¡Y una BOLA DE NIEVE, Corvin, AGÁCHATE!! | \std\j\1\1\r 還有一顆雪球！！柯爾文，快躲！！
> Dinner is cold by the time that anybody goes in. It is the best that you have ever had. | 누군가 안으로 들어갈 즈음엔 저녁이 다 식어 있다. 당신이 먹어 본 것 중 최고의 저녁이다. | Cuando alguien entra por fin, la cena está fría. Es la mejor que has tomado nunca. | 等有人進屋時，晚餐早已涼了。那是你吃過最棒的一頓。
[GameOver;xgood]

script spcdbe voices=spcdbe_* download=spc

room 0
story
[Bg;harbour]
> The boat is home, and that is the main thing. But the snow waited for one more face, and in the end it fell as rain. | 배는 돌아왔고, 그게 가장 중요하다. 하지만 눈은 한 사람의 얼굴을 더 기다리다가, 끝내 비가 되어 내렸다. | El barco está en casa, y eso es lo principal. Pero la nieve esperó una cara más, y al final cayó en forma de lluvia. | 船回來了，這才是最重要的。但雪還在等一張臉，最後化成了雨落下。
s: \std\s\0\2\m There is always next year. I shall keep the crate. | \std\s\0\2\m 내년도 있습니다. 상자는 보관해 두겠습니다. | \std\s\0\2\m Siempre hay un año que viene. Guardaré la caja. | \std\s\0\2\m 總還有明年。箱子我會留著。
[GameOver;xbad]

script spcube voices=spcube_* download=spc

room 0
story
[Bg;radio_mast]
u: \std\u\0\0\m You came back. Nobody... comes back. Shall I read... the next one? | \std\u\0\0\m 돌아오셨군요. 아무도... 돌아오지 않는데. 다음 예보를... 읽어 드릴까요? | \std\u\0\0\m Has vuelto. Nadie... vuelve. ¿Leo... el siguiente? | \std\u\0\0\m 你回來了。從來沒有人……回來。要我念……下一則嗎？
> You listen to one more forecast, and one more. When you look up, the snow has come and gone, and there are crocuses. | 당신은 예보 하나를 더 듣고, 또 하나를 더 듣는다. 고개를 들었을 때, 눈은 왔다가 가 버렸고 크로커스가 피어 있다. | Escuchas un pronóstico más, y otro. Cuando levantas la vista, la nieve ha venido y se ha ido, y hay azafranes. | 你又聽了一則預報，再一則。抬起頭時，雪已經來了又走，番紅花都開了。
[GameOver;xbad]

calls spc2r download=spc

call 1_3_s
? Hello? | 여보세요? | ¿Diga? | 喂？
  s: This is not an emergency. It is a seasonal greeting. | 비상 상황은 아닙니다. 계절 인사입니다. | No es una emergencia. Es una felicitación de temporada. | 這不是緊急狀況。是節日問候。
? You rang? | 전화하셨어요? | ¿Me llamaba? | 您打來過？
  s: It was not an emergency. It was a seasonal greeting. | 비상 상황은 아니었습니다. 계절 인사였습니다. | No era una emergencia. Era una felicitación de temporada. | 那不是緊急狀況。是節日問候。
end
s: That concludes it. Regards, Corvin. | 이상입니다. 코르빈 드림. | Eso es todo. Atentamente, Corvin. | 以上。柯爾文敬上。

call 2_5_j
? Hello? | 여보세요? | ¿Diga? | 喂？
  j: Quick, what's the opposite of seasick? | 빨리, 뱃멀미의 반대말이 뭐야? | Rápido, ¿qué es lo contrario de mareada? | 快，暈船的相反是什麼？
? You rang? | 전화했어요? | ¿Me llamabas? | 你打來過？
  j: I needed to know the opposite of seasick!! | 뱃멀미의 반대말을 알아야 했다고!! | ¡¡Necesitaba saber lo contrario de mareada!! | 我得知道暈船的相反是什麼！！
end
j: Because I want to be THAT by sunrise. | 해 뜰 때까지 그게 되고 싶으니까!! | Porque quiero ser ESO antes del amanecer. | 因為我想在日出前變成那樣！！

call 3_5_h
? Hello? | 여보세요? | ¿Diga? | 喂？
  h: I need a really impossible forecast. | 정말 불가능한 예보가 하나 필요하구나. | Necesito un pronóstico verdaderamente imposible. | 我需要一則真正不可能的預報。
? You rang? | 전화하셨어요? | ¿Me llamaba? | 您打來過？
  h: I was in want of an impossible forecast. | 불가능한 예보가 하나 필요했단다. | Me hacía falta un pronóstico imposible. | 我正缺一則不可能的預報。
end
h: Locusts! Of course. You inspire me merely by breathing. | 메뚜기 떼! 그래, 그거야. 넌 숨만 쉬어도 내게 영감을 주는구나. | ¡Langostas! Claro. Me inspiras con solo respirar. | 蝗蟲！當然。你光是呼吸就能給我靈感。

call 4_6_g
? Hello? | 여보세요? | ¿Diga? | 喂？
  g: got you a present | 선물 샀음 | te tengo un regalo | 給你買了禮物
? You rang? | 전화했어요? | ¿Me llamabas? | 你打來過？
  g: yes. got you a present | 응. 선물 샀음 | sí. te tengo un regalo | 嗯。給你買了禮物
end
g: its a jar. act surprised | 병이야. 놀란 척해 | es un tarro. pon cara de sorpresa | 是罐子。裝驚訝

call 5_7_y
? Hello? | 여보세요? | ¿Diga? | 喂？
  y: I'm doing the sprouts. I thought you might like to hear. | 방울양배추 손질 중이에요. 듣고 싶어 하실 것 같아서요. | Estoy con las coles de Bruselas. He pensado que te gustaría oírlo. | 我在處理球芽甘藍。想說你可能會想聽。
? You rang? | 전화했어요? | ¿Me llamabas? | 你打來過？
  y: It was only the sprouts. I wanted company. | 방울양배추 때문이었어요. 말동무가 필요해서요. | Solo eran las coles. Quería compañía. | 只是球芽甘藍而已。我想要有人陪。
end
y: I put a little cross in each one, and then I say sorry. | 하나하나 작게 십자 칼집을 내고, 그다음엔 미안하다고 해요. | Les hago una crucecita a cada una, y luego les pido perdón. | 我在每一顆上劃個小十字，然後跟它說對不起。

call 8g_10_g
? Hello? | 여보세요? | ¿Diga? | 喂？
  g: hands still cold? | 손 아직 차가워? | ¿sigues con las manos frías? | 手還冷嗎？
? You rang? | 전화했어요? | ¿Me llamabas? | 你打來過？
  g: wondered about your hands | 네 손이 궁금했음 | me preguntaba por tus manos | 想知道你的手怎樣
end
g: mine arent. odd | 내 건 안 차가움. 이상하지 | las mías no. qué raro | 我的不冷。怪了

call 9h_10_h
? Hello? | 여보세요? | ¿Diga? | 喂？
  h: Tell me that I shall be marvellous. | 내가 멋지게 해낼 거라고 말해 다오. | Dime que estaré maravillosa. | 告訴我，我會很精彩。
? You rang? | 전화하셨어요? | ¿Me llamaba? | 您打來過？
  h: I needed telling that I shall be marvellous. | 내가 멋지게 해낼 거라는 말을 들어야 했단다. | Necesitaba que me dijeran que estaré maravillosa. | 我需要有人告訴我，我會很精彩。
end
h: No, do not. Just be where I can see you. | 아니, 말하지 마라. 그냥 내가 볼 수 있는 곳에 있어 다오. | No, no lo digas. Solo ponte donde pueda verte. | 不，別說。只要待在我看得到的地方就好。

call 8s_8_u
? Hello? | 여보세요? | ¿Diga? | 喂？
  u: The old man... keeps a good light. | 그 노인은... 불을 잘 지킵니다. | El viejo... mantiene bien la luz. | 那位老人……把燈守得很好。
? You rang? | 전화하셨어요? | ¿Me llamaba? | 您打來過？
  u: I only... wished to say. He keeps a good light. | 그저... 말씀드리고 싶었습니다. 그분은 불을 잘 지킵니다. | Solo... quería decirlo. Mantiene bien la luz. | 我只是……想說一聲。他把燈守得很好。
end
u: Tell him... somebody noticed. | 그분께... 누군가 알아봤다고... 전해 주십시오. | Dígale... que alguien se ha dado cuenta. | 請告訴他……有人注意到了。

call 9s_10_s
? Hello? | 여보세요? | ¿Diga? | 喂？
  s: A point of order. Do you care for pickle? | 의사 진행 발언입니다. 피클을 좋아하십니까? | Una cuestión de orden. ¿Le gustan los encurtidos? | 程序問題。您喜歡醃菜嗎？
? You rang? | 전화하셨어요? | ¿Me llamaba? | 您打來過？
  s: On a point of order. Do you care for pickle? | 의사 진행 발언 때문이었습니다. 피클을 좋아하십니까? | Por una cuestión de orden. ¿Le gustan los encurtidos? | 為了一個程序問題。您喜歡醃菜嗎？
end
s: I ask with a view to future years. | 앞으로 해마다를 염두에 두고 여쭙는 겁니다. | Lo pregunto con vistas a los años venideros. | 我是為了往後的每一年而問的。

call 8y_10_y
? Hello? | 여보세요? | ¿Diga? | 喂？
  y: Would you like to... oh, you're really there. | 혹시... 아, 진짜 받으셨네요. | ¿Te gustaría...? Oh, sí que estás ahí. | 你願不願意……啊，你真的接了。
? You rang? | 전화했어요? | ¿Me llamabas? | 你打來過？
  y: I did, and I was so relieved when you didn't answer. | 네, 했어요. 안 받으셔서 얼마나 안심했는지 몰라요. | Sí, y me quedé tan aliviado cuando no contestaste. | 對，你沒接的時候我好鬆一口氣。
end
y: I'll put it in writing. I'm better in writing. | 글로 쓸게요. 전 글이 더 나아요. | Te lo pondré por escrito. Se me da mejor por escrito. | 我寫下來給你。我用寫的比較好。

call 8j_10_j
? Hello? | 여보세요? | ¿Diga? | 喂？
  j: I flew over the SEA!! | 나 바다 위를 날았어!! | ¡¡He volado sobre el MAR!! | 我飛過海了！！
? You rang? | 전화했어요? | ¿Me llamabas? | 你打來過？
  j: Only eleven times!! I flew over the SEA!! | 열한 번밖에 안 걸었어!! 나 바다 위를 날았다고!! | ¡¡Solo once veces!! ¡¡He volado sobre el MAR!! | 才打了十一次！！我飛過海了！！
end
j: That's all. I'll be ringing again in a minute to say it again. | 그게 다야. 조금 있다가 또 말하려고 다시 전화할 거야. | Eso es todo. Te volveré a llamar dentro de un minuto para decírtelo otra vez. | 就這樣。等一下我會再打來再說一次。

texts spc_text_message

text spcd2_1_u
u: Merry... Christmas. Is that still... what one says? | 메리... 크리스마스. 요즘도... 그렇게 말합니까? | Feliz... Navidad. ¿Todavía... se dice así? | 聖誕……快樂。現在還……這樣說嗎？

text spcd2_4_2_u
u: You listened. Stay... for the next one. | 들어 주셨군요. 다음 예보까지... 있어 주십시오. | Has escuchado. Quédate... para el siguiente. | 你聽了。留下來……聽下一則。

text spcd2_2_j
j: MERRY CHRISTMAS wake UP | 메리 크리스마스!! 일어나!! | FELIZ NAVIDAD despierta YA | 聖誕快樂！！起床！！

text spcd2_3_y
y: We've found whose snow it is. She's six and she won't come in. | 누구 눈인지 찾았어요. 여섯 살인데 안으로 들어오려고 하질 않아요. | Hemos descubierto de quién es la nieve. Tiene seis años y no quiere entrar. | 我們找到雪的主人了。她六歲，怎麼都不肯進屋。

text spcd2_4_h
h: I have forecast locusts. Do not be alarmed; it is a kind of prayer. | 메뚜기 떼를 예보했단다. 놀라지 마라. 일종의 기도니까. | He pronosticado langostas. No te alarmes; es una especie de plegaria. | 我預報了蝗蟲。別緊張，那是一種祈禱。

text spcd2_5_s
s: Dinner is postponed. Your appetite is requested to wait. Regards, Corvin. | 저녁 식사가 연기되었습니다. 식욕은 잠시 대기해 주시기 바랍니다. 코르빈 드림. | La cena se aplaza. Se ruega a su apetito que espere. Atentamente, Corvin. | 晚餐延後。敬請您的食慾稍候。柯爾文敬上。

text spcd2_6_g
g: saw a speck | 점 하나 보임 | he visto un puntito | 看到一個小點

text spcd2_8_1_y
y: There's one snowball left. I'm keeping it in the shade. | 눈뭉치가 하나 남았어요. 그늘에 두고 있어요. | Queda una bola de nieve. La tengo a la sombra. | 還剩一顆雪球。我把它放在陰涼處。

text spcd2_8_2_s
s: The snow is now a small item. Please attend. Regards, Corvin. | 눈이 이제 작은 물품이 되었습니다. 와 주십시오. 코르빈 드림. | La nieve es ahora un objeto pequeño. Le ruego que venga. Atentamente, Corvin. | 雪現在成了一件小物品。請前來。柯爾文敬上。

text spcd2_9_1_g
g: boat is in | 배 들어옴 | el barco ha llegado | 船進港了

text spcd2_9_2_h
h: You have missed the reunion. I wept enough for both of us. | 재회 장면을 놓쳤구나. 내가 둘 몫으로 충분히 울었다. | Te has perdido el reencuentro. Yo lloré por los dos. | 你錯過了重逢的場面。我替我們倆哭夠了。

text spcd2_9_3_j
j: HE'S HOME where ARE you | 돌아왔어!! 너 어디야!! | YA ESTÁ EN CASA dónde ESTÁS | 他回來了！！你在哪！！

text spcg2_8_2_g
g: fog road worked. thanks | 안개 길 통했음. 고마워 | el camino de niebla funcionó. gracias | 霧路成功了。謝了

text spcs2_8_2_s
s: I have two waistcoats on and am in good spirits. Regards, Corvin. | 조끼를 두 벌 껴입었고, 기분은 좋습니다. 코르빈 드림. | Llevo dos chalecos puestos y estoy de buen ánimo. Atentamente, Corvin. | 我穿了兩件背心，心情很好。柯爾文敬上。

text spcy2_8_1_y
y: I've got something to ask you later. It isn't about leeks. | 나중에 물어볼 게 있어요. 대파 얘기는 아니에요. | Luego tengo que preguntarte algo. No es sobre puerros. | 晚點有件事想問你。跟韭蔥無關。

text spcj2_9_3_j
j: did you SEE me land | 나 착륙하는 거 봤어?? | ¿me VISTE aterrizar? | 你有看到我降落嗎？？

text spch2_9_1_h
h: I was right, and the roof is still on. Come and look at it with me. | 내가 맞혔는데 지붕도 멀쩡하구나. 와서 같이 보자. | Acerté, y el tejado sigue en su sitio. Ven a verlo conmigo. | 我說中了，屋頂還在。來跟我一起看。

texts spc_text_message_mc_answered

text spc1_1_1_y
y: Thank you for coming to see the crate. I think it noticed. | 상자 보러 와 줘서 고마워요. 상자도 알아챈 것 같아요. | Gracias por venir a ver la caja. Creo que se ha dado cuenta. | 謝謝你來看箱子。我想它有感覺到。
