# Days 2 to 4 of the deep story, which shares the first day.
script c21 key=COMMON2_1 absent=ca21 present=cp21 route=c2 group=COMMON2_1 download=c2

room 1 at=08:00 with=s,h
title The upstairs office | 위층 사무실 | El despacho de arriba | 樓上的辦公室
[Bgm;chat]
in you
s: The young people have the cloud in hand. The Keeper is wanted upstairs, where the Office keeps its older troubles. | 구름은 젊은 사람들이 잘 돌보고 있습니다. 보호자님은 위층으로 와 주십시오. 센터의 오래된 골칫거리들을 보관하는 곳입니다. | Los jóvenes se ocupan de la nube. Se requiere a la custodia arriba, donde la Oficina guarda sus problemas más antiguos. | 年輕人把雲照顧得很好。請保管員上樓一趟，本處比較老的麻煩都放在那裡。
h: He means us. He retires in ten days, and I have been wrong for thirty years. We share a kettle. | 우리 얘기란다. 이 사람은 열흘 뒤에 은퇴하고, 나는 삼십 년째 틀리고 있지. 주전자는 같이 쓰고. | Se refiere a nosotros. Él se jubila dentro de diez días, y yo llevo treinta años equivocándome. Compartimos tetera. | 他說的是我們。他十天後退休，我錯了三十年。我們共用一個水壺。
? What will you do when you retire, Corvin? | 은퇴하면 뭐 하실 거예요, 코르빈 씨? | ¿Qué hará cuando se jubile, Corvin? | 柯爾文，您退休後要做什麼？ +30s
  s: I have drawn up a list. It says "Monday". | 목록을 작성해 두었습니다. "월요일"이라고 적혀 있습니다. | He hecho una lista. Pone «lunes». | 我列了一張清單。上面寫著「星期一」。
? Nobody is wrong every day by accident, Torvane. | 매일 틀리는 게 우연일 리 없어요, 토르베인. | Nadie se equivoca todos los días por casualidad, Torvane. | 托爾雯，沒有人會天天碰巧報錯。 +25h
  h: What a horrid, clever thing to say. Have a lozenge. | 얄밉고도 영리한 소리로구나. 사탕 하나 먹으렴. | Qué cosa tan horrible e inteligente acabas de decir. Toma una pastilla. | 這話說得真可惡，又真聰明。來，吃顆喉糖。
? I only came up for a stapler. | 스테이플러 가지러 왔을 뿐인데요. | Yo solo subía a por una grapadora. | 我只是上來拿釘書機的。
end
[MSG;c2_1_1_1_s]
[MSG;c2_1_1_2_h]
[Add;organist]

script c22 key=COMMON2_2 absent=ca22 present=cp22 route=c2 group=COMMON2_2 download=c2

room 1 at=08:00 with=h,s
title Two locked drawers | 잠긴 서랍 두 개 | Dos cajones cerrados con llave | 兩個上鎖的抽屜
[Bgm;chat]
in you
h: There are two locked drawers in this room. His ticks, and mine rumbles. | 이 방에는 잠긴 서랍이 두 개 있단다. 이 사람 건 째깍거리고, 내 건 우르릉거리지. | En esta sala hay dos cajones cerrados con llave. El suyo hace tictac, y el mío retumba. | 這房間裡有兩個上鎖的抽屜。他的會滴答響，我的會隆隆響。
s: We have never asked one another. It is the basis of our friendship. | 저희는 서로 물어본 적이 없습니다. 그게 저희 우정의 토대입니다. | Nunca nos lo hemos preguntado. Es la base de nuestra amistad. | 我們從沒問過對方。這是我們友誼的基礎。
? Why does yours tick, Corvin? | 코르빈 씨 서랍은 왜 째깍거려요? | ¿Por qué hace tictac el suyo, Corvin? | 柯爾文，您的為什麼會滴答響？ +30s
  s: It is a fine Saturday. I was saving it. | 맑은 토요일이 하나 들어 있습니다. 아껴 두고 있었지요. | Es un sábado espléndido. Lo estaba guardando. | 裡面是一個晴朗的星期六。我一直留著。
? Why does yours rumble, Torvane? | 토르베인 서랍은 왜 우르릉거려요? | ¿Por qué retumba el suyo, Torvane? | 托爾雯，您的為什麼會隆隆響？ +25h
  h: It is my last performance. It has not finished. | 내 마지막 공연이란다. 아직 끝나지 않았어. | Es mi última función. No ha terminado. | 那是我最後一場演出。還沒演完。
? I respect a locked drawer. | 잠긴 서랍은 존중해요. | Respeto los cajones cerrados. | 我尊重上鎖的抽屜。
end
[MSG;c2_2_1_1_h]
[MSG;c2_2_1_2_s]
[Add;archivist]

script c23 key=COMMON2_3 absent=ca23 present=cp23 route=c2 group=COMMON2_3 download=c2

room 1 at=08:00 with=s,h checkpoint=common2
title One key | 열쇠 하나 | Una llave | 一把鑰匙
[Bgm;chat]
in you
s: It emerges that both drawers take the same key, and that Holmwyck has been sitting on it since the spring. | 알고 보니 두 서랍은 같은 열쇠로 열리고, 홈윅 선배님께서 봄부터 그 열쇠를 깔고 앉아 계셨습니다. | Resulta que los dos cajones se abren con la misma llave, y que Holmwyck lleva sentado encima de ella desde la primavera. | 原來兩個抽屜用的是同一把鑰匙，而霍姆威克從春天起就一直坐在上面。
h: Claiming Night is in a week. You have time to be the ruin of one of us, my barometer. Choose. | 찾아가는 밤은 일주일 뒤란다. 우리 중 한 사람을 망쳐 놓을 시간은 있지, 나의 기압계야. 골라 보렴. | La Noche de Reclamos es dentro de una semana. Tienes tiempo para ser la ruina de uno de los dos, barómetro mío. Elige. | 認領之夜還有一週。你有時間毀掉我們其中一個，我的氣壓計。選吧。
? Corvin, let's look at your Saturday. | 코르빈 씨, 그 토요일을 꺼내 봐요. | Corvin, veamos su sábado. | 柯爾文，我們來看看您的星期六吧。 +30s
  s: I shall need to give myself notice. | 저 자신에게 사전 통지를 해야겠군요. | Tendré que darme a mí mismo un preaviso. | 我得先給自己發個通知。
? Torvane, I'd like to hear the end. | 토르베인, 끝을 듣고 싶어요. | Torvane, me gustaría oír el final. | 托爾雯，我想聽結局。 +25h
  h: So should I. That is what is so tiresome. | 나도 그렇단다. 그게 참 성가신 점이지. | Y yo. Eso es lo fastidioso. | 我也想。這就是最煩人的地方。
? Give it back to the goose. | 거위한테 돌려줘요. | Devuélvanla al ganso. | 還給那隻鵝吧。
end
[MSG;c2_3_1_1_s]
[MSG;c2_3_1_2_h]

script c23b key=COMMON2_3_BAD absent=cp23b route=c2b group=COMMON2_4_BAD download=c2

room 1 at=00:00 story-with=s,h
story Both drawers | 두 서랍 모두 | Los dos cajones | 兩個抽屜
[Bgm;crisis]
[Bg;office]
s: \std\s\0\0\l We have talked it over, and think it best to leave things as they are. You have been most unobtrusive. | \std\s\0\0\l 의논해 본 결과, 그냥 두는 게 최선이라고 생각했습니다. 보호자님은 참으로 조심스러우셨습니다. | \std\s\0\0\l Lo hemos hablado y creemos que es mejor dejar las cosas como están. Ha actuado usted con suma discreción. | \std\s\0\0\l 我們商量過了，覺得維持現狀最好。您一直非常低調。
h: \std\h\0\0\r It would have been draughty, being understood. | \std\h\0\0\r 이해받는다는 건, 외풍이 들었을 거야. | \std\h\0\0\r Habría corrido mucha corriente, siendo comprendidos. | \std\h\0\0\r 被人理解，大概會很透風吧。
> The key goes back under the goose. One drawer ticks and the other rumbles, a little more faintly each year. | 열쇠는 다시 거위 밑으로 들어간다. 한 서랍은 째깍거리고 다른 서랍은 우르릉거린다. 해마다 조금씩 희미하게. | La llave vuelve a quedar bajo el ganso. Un cajón hace tictac y el otro retumba, cada año un poco más débilmente. | 鑰匙又回到鵝的屁股底下。一個抽屜滴答響，另一個隆隆響，一年比一年微弱。
[GameOver;bad]

texts text_message_mc_answered

text c2_1_1_1_s
s: Dear {0}, thank you for coming upstairs. Very few people do; the stairs have a reputation. There will be tea at eight tomorrow, in the good cups. Regards, Corvin. | {0} 님께. 위층까지 올라와 주셔서 감사합니다. 계단이 악명 높아서 올라오는 분이 거의 없습니다. 내일 여덟 시에 좋은 찻잔으로 차를 내겠습니다. 코르빈 드림. | A la atención de {0}: gracias por subir. Muy poca gente lo hace; la escalera tiene mala fama. Mañana a las ocho habrá té, en las tazas buenas. Atentamente, Corvin. | {0}台鑒：感謝您上樓來。這道樓梯名聲不好，很少有人肯上來。明早八點備茶，用好杯子。柯爾文敬上。

text c2_1_1_2_h
h: You climbed all those stairs, my barometer, and not once did you pretend to be out of breath. I find that suspicious, and very promising. | 그 많은 계단을 다 올라오고도, 나의 기압계야, 숨찬 척 한 번을 안 하더구나. 수상하고, 아주 유망하다. | Subiste toda esa escalera, barómetro mío, y ni una vez fingiste que te faltaba el aliento. Me parece sospechoso, y muy prometedor. | 爬了那麼多級樓梯，我的氣壓計，你居然一次都沒假裝喘氣。真可疑，也真有前途。

text c2_2_1_1_h
h: The drawer has rumbled all afternoon, my barometer. It does that when somebody has been kind near it. I put a cushion over it. It did not help. | 서랍이 오후 내내 우르릉거렸단다, 나의 기압계야. 누가 곁에서 다정하게 굴면 그러지. 방석을 덮어 두었다만 소용없었어. | El cajón ha estado retumbando toda la tarde, barómetro mío. Lo hace cuando alguien ha sido amable cerca de él. Le he puesto un cojín encima. No ha servido de nada. | 抽屜整個下午都在隆隆響，我的氣壓計。只要有人在它旁邊溫柔待人，它就會這樣。我拿了個坐墊蓋住它，沒用。

text c2_2_1_2_s
s: Dear {0}, I have oiled the lock of my drawer. I cannot think why. Regards, Corvin. | {0} 님께. 제 서랍 자물쇠에 기름을 쳤습니다. 왜 그랬는지는 저도 모르겠습니다. 코르빈 드림. | A la atención de {0}: he engrasado la cerradura de mi cajón. No se me ocurre por qué. Atentamente, Corvin. | {0}台鑒：我替抽屜的鎖上了油。我也想不出為什麼。柯爾文敬上。

text c2_3_1_1_s
s: Dear {0}, Mr Holmwyck has been issued a receipt for the key. He ate it. Regards, Corvin. | {0} 님께. 홈윅 선배님께 열쇠 수령증을 발급해 드렸습니다. 드셨습니다. 코르빈 드림. | A la atención de {0}: se le ha expedido al señor Holmwyck un recibo por la llave. Se lo ha comido. Atentamente, Corvin. | {0}台鑒：已為霍姆威克先生開立鑰匙收據。他把收據吃了。柯爾文敬上。

text c2_3_1_2_h
h: Whichever drawer you choose, my barometer, the other will forgive you. Eventually. Loudly. | 네가 어느 서랍을 고르든, 나의 기압계야, 다른 서랍은 너를 용서할 거란다. 언젠가는. 요란하게. | Elijas el cajón que elijas, barómetro mío, el otro te perdonará. Algún día. A lo grande. | 不管你選哪個抽屜，我的氣壓計，另一個都會原諒你的。總有一天。而且很大聲。

texts text_message

text c2_1_1_y
y: They were asking for you upstairs. They'd got the good cups out. | 위층에서 찾으시던데요. 좋은 찻잔까지 꺼내 놓으셨어요. | Te buscaban arriba. Habían sacado las tazas buenas. | 樓上在找你。他們把好杯子都拿出來了。

text c2_3_1_g
g: goose had a key | 거위가 열쇠 갖고 있었음 | el ganso tenía una llave | 鵝身上有鑰匙
g: you missed it | 놓쳤네 | te lo perdiste | 你錯過了
