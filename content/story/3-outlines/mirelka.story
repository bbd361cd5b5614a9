# In each outline the first answer wins trust, the second feeds the trouble, and the third does neither.
route j MIRELKA forks=6,8,10 guests=beekeeper,twins,shepherd,laundress,doctor,plumber,postwoman,teacher,bellringer,mender,fishwife,tubist

day 5
Ground crew | 지상 요원 | Personal de tierra | 地勤人員
j: welcome to AIR DIVISION!! it's me. I've leafleted the whole island about the party so expect POST | 항공부에 온 걸 환영해!! 항공부는 나야. 온 섬에 파티 전단 뿌렸으니까 우편물 각오해!! | ¡¡te doy la bienvenida a la DIVISIÓN AÉREA!! o sea, a mí. he buzoneado toda la isla con lo de la fiesta, así que prepárate para recibir CORREO | 歡迎加入空中部隊！！成員就是我。我在全島發了派對傳單，等著收信吧！！
j: today we fly round the edge. all the way round. I know every inch of the edge | 오늘은 가장자리를 따라 날 거야. 한 바퀴 빙 돌아서. 가장자리는 한 뼘도 빠짐없이 알아 | hoy volamos por el borde. toda la vuelta. me conozco cada palmo del borde | 今天我們沿著邊邊飛。繞一整圈。邊邊的每一寸我都熟
? What's it like in the middle of the strait? | 해협 한가운데는 어때요? | ¿Cómo es el centro del estrecho? | 海峽正中間是什麼樣子？ +40j
  j: wet. quiet. I had a tailwind called Biscuit and halfway over it just wasn't there | 축축해. 조용하고. 비스킷이라는 순풍이 있었는데, 중간쯤에서 그냥 없어졌어 | mojado. silencioso. tenía un viento de cola que se llamaba Galleta y a mitad de camino ya no estaba | 濕濕的。很安靜。我以前有陣順風叫「餅乾」，飛到一半它就不見了
? Who needs the sea? Do a loop! | 바다가 뭐가 필요해요? 공중제비 돌아요! | ¿Quién necesita el mar? ¡Haz un rizo! | 誰需要大海？來個翻圈！ +13jb
  j: YES. loops!! you can go SO fast and end up in the same place | 좋아!! 공중제비!! 엄청 빨리 가도 제자리로 돌아오잖아 | SÍ. ¡¡rizos!! puedes ir RAPIDÍSIMO y acabar en el mismo sitio | 好！！翻圈！！可以飛超快，最後又回到原地
? I'll hold the rope. | 밧줄은 제가 잡을게요. | Yo sujeto la cuerda. | 我來拉繩子。
end

day 6
A puddle | 물웅덩이 | Un charco | 一個水窪
g: she went round a puddle | 물웅덩이를 돌아서 감 | ha rodeado un charco | 她繞過一個水窪
j: it was a BIG puddle. it had a HORIZON | 큰 웅덩이였다고!! 수평선도 있었어!! | era un charco GRANDE. tenía HORIZONTE | 那是很大的水窪！！它有地平線！！
? Try the duck pond. I'll count you across. | 오리 연못으로 해 봐요. 건너는 동안 세어 줄게요. | Prueba con el estanque de los patos. Yo cuento mientras cruzas. | 試試鴨子池塘。我幫妳數秒。 +40j
  j: eleven seconds. I screamed for nine. the ducks were really nice about it | 십일 초. 그중 구 초는 비명 질렀어. 오리들이 엄청 친절하게 봐줬어 | once segundos. grité durante nueve. los patos se portaron genial | 十一秒。我尖叫了九秒。鴨子們很體諒我
? Tell them you could if you wanted to. | 하려면 할 수 있다고 해요. | Diles que podrías si quisieras. | 跟他們說妳想的話就做得到。 +13jb
  j: I COULD. I'm getting it printed on the balloon | 할 수 있거든!! 열기구에 그렇게 새겨 넣을 거야 | PODRÍA. lo voy a mandar imprimir en el globo | 我做得到！！我要把這句印在熱氣球上
? Puddles can be deceptive. | 물웅덩이는 원래 속기 쉬워요. | Los charcos engañan. | 水窪是會騙人的。
end

day 7
The race report | 경주 보고서 | El informe de la carrera | 比賽報告
s: I have found the stewards' report. It says that the tailwind was not lost. It says "dismissed". Regards, Corvin. | 심판진의 보고서를 찾았습니다. 순풍은 분실된 게 아니라고 적혀 있습니다. "해고됨"이라고 적혀 있군요. 코르빈 드림. | He encontrado el informe de los comisarios. Dice que el viento de cola no se perdió. Dice «despedido». Atentamente, Corvin. | 我找到裁判的報告了。上面說那陣順風不是走失的。上面寫著「遭解僱」。柯爾文敬上。
j: ok so I MAY have shouted that I didn't need any help from anyone. at the wind. while winning | 그래, 내가 아무 도움도 필요 없다고 소리쳤을 수도 있어. 바람한테. 이기고 있을 때 | vale, PUEDE que gritara que no necesitaba ayuda de nadie. al viento. mientras ganaba | 好啦，我「可能」有大喊說我不需要任何人幫忙。對著風喊。在我領先的時候
? And it believed you. | 그리고 바람은 그 말을 믿었고요. | Y te creyó. | 而它相信了。 +25j
  j: nobody ever believes me!! why did it have to START | 아무도 내 말 안 믿는데!! 왜 하필 그때부터 믿냐고!! | ¡¡nadie me cree nunca!! ¿por qué tuvo que EMPEZAR justo ese? | 從來沒人信我的話！！它幹嘛偏偏那時開始信！！
? Well, you didn't need it. | 뭐, 필요 없었잖아요. | Bueno, no lo necesitabas. | 反正妳也不需要它。 +25jb
  j: RIGHT?? six hours in the sea was a CHOICE | 그치?? 바다에서 여섯 시간 떠 있던 건 내 선택이었다고 | ¿¿a que sí?? seis horas en el mar fueron DECISIÓN MÍA | 對吧？？在海裡泡六小時是我自己選的
? Stewards exaggerate. | 심판들은 과장하잖아요. | Los comisarios exageran. | 裁判都會誇大。
end

day 8
Fuel | 연료 | Combustible | 燃料
h: There is a small wind going round and round Gannet Rock, dear, like a dog outside a shop. | 가넷 바위 주변을 작은 바람 하나가 빙빙 돌고 있단다, 얘야. 가게 앞에서 기다리는 개처럼. | Hay un vientecillo dando vueltas y vueltas a la Roca del Alcatraz, querida, como un perro a la puerta de una tienda. | 有一陣小風一直繞著鰹鳥岩打轉，親愛的，像一隻在店門口等主人的狗。
j: that's four miles out. that's four miles of DOWN being WATER | 거기 6킬로미터 밖이야. 6킬로미터 내내 밑이 전부 물이라고!! | eso está a seis kilómetros. seis kilómetros de ABAJO siendo AGUA | 那在六公里外。整整六公里，底下全是「水」！！
? Check the fuel. Then check it again. Then ask us for help. | 연료를 확인해요. 한 번 더 확인하고요. 그다음에 우리한테 도와 달라고 해요. | Mira el combustible. Luego vuelve a mirarlo. Luego pídenos ayuda. | 檢查燃料。再檢查一次。然後開口找我們幫忙。 +25j
  j: there's a little DIAL. has that always been there | 작은 바늘이 있어!! 저거 원래 있었어? | hay una AGUJITA. ¿eso ha estado ahí siempre? | 這裡有個小小的指針！！它一直都在嗎
? Go tonight, alone. Don't think! | 오늘 밤에 혼자 가요. 생각하지 말고! | Ve esta noche, sola. ¡No lo pienses! | 今晚一個人去。別想太多！ +25jb
  j: not thinking is my BEST EVENT | 생각 안 하기는 내 주종목이야!! | no pensar es mi ESPECIALIDAD | 不思考是我的強項！！
? It might be some other wind. | 다른 바람일 수도 있어요. | Puede que sea otro viento. | 也許是別的風。
end

day 9
The hardest word | 제일 어려운 말 | La palabra más difícil | 最難說的話
j: practising. ahem. "I would like some hhh" | 연습 중. 에헴. "나 좀 도ㅇ..." | practicando. ejem. «me gustaría un poco de ayyy» | 練習中。咳咳。「我想要一點幫……」
y: You're doing ever so well. I'll be underneath in the rowing boat, with soup. | 아주 잘하고 있어요. 저는 수프 들고 조각배 타고 밑에 있을게요. | Lo estás haciendo de maravilla. Yo estaré debajo en la barca de remos, con sopa. | 妳做得很好。我會划著小船在下面等，帶著湯。
? Nearly. It ends in "elp". | 거의 다 왔어요. "와줘"로 끝나요. | Casi. Termina en «uda». | 差一點。後面是「忙」。 +25j
  j: HELP. help help help. oh that's quite fun. HELP!! | 도와줘. 도와줘 도와줘 도와줘. 어 이거 꽤 재밌다. 도와줘!! | AYUDA. ayuda ayuda ayuda. oye, qué divertido. ¡¡AYUDA!! | 幫忙。幫忙幫忙幫忙。喔這還挺好玩的。幫忙！！
? Heroes don't need rowing boats. | 영웅한테는 조각배 필요 없어요. | Los héroes no necesitan barcas de remos. | 英雄不需要小船。 +30jb
  j: stand down Pellaro. keep the soup warm for the PARADE | 펠라로 대기 해제. 수프는 개선 행진 때 먹게 따뜻하게 둬 | retírate Pellaro. mantén la sopa caliente para el DESFILE | 佩拉羅解除待命。湯留著熱熱的，遊行時喝
? Is it Pellaro's soup, or yours? | 펠라로 수프예요, 미렐카 수프예요? | ¿La sopa es de Pellaro o tuya? | 是佩拉羅的湯，還是妳的湯？
end

day 10
Gannet Rock | 가넷 바위 | La Roca del Alcatraz | 鰹鳥岩
j: two miles out. burner's off. it's so quiet. I'm so scared I've gone lower case | 3킬로미터 밖. 버너 껐어. 너무 조용해. 너무 무서워서 느낌표도 안 나와 | a tres kilómetros. quemador apagado. hay tanto silencio. tengo tanto miedo que me he pasado a minúsculas | 離岸三公里。燃燒器關了。好安靜。怕到連驚嘆號都打不出來了
g: welcome | 어서 와 | bienvenida | 歡迎
? Tell it the truth. It can hear you from there. | 사실대로 말해요. 거기서도 들릴 거예요. | Dile la verdad. Te oye desde ahí. | 跟它說實話。它在那裡聽得到妳。 +25j
  j: I said I can't do this without you. something just tugged my scarf | 너 없이는 못 하겠다고 했어. 방금 뭐가 내 목도리를 잡아당겼어 | le he dicho que no puedo hacerlo sin él. algo acaba de tirarme de la bufanda | 我說沒有你我做不到。剛剛有東西拉了一下我的圍巾
? Show it you made it on your own. | 혼자서도 해냈다는 걸 보여 줘요. | Demuéstrale que has llegado tú sola. | 讓它看看妳自己也辦得到。 +30jb
  j: yeah. LOOK AT ME, BISCUIT. NO HANDS | 그래. 나 좀 봐, 비스킷!! 손 놓고 탄다!! | sí. MÍRAME, GALLETA. SIN MANOS | 好。看我啊，餅乾！！我放手了！！
? How's the view? | 경치는 어때요? | ¿Qué tal las vistas? | 風景怎麼樣？
end

day 11
Through the window | 창문 너머로 | Por la ventana | 從窗戶進來
j: it FOLLOWED ME HOME. it's in the bunting!! it won't come closer till I say it in front of everyone | 집까지 따라왔어!! 지금 깃발 장식에 걸려 있어!! 모두 앞에서 그 말을 해야 더 가까이 온대 | me ha SEGUIDO HASTA CASA. ¡¡está en los banderines!! no se acercará hasta que lo diga delante de todos | 它跟我回家了！！現在卡在彩旗上！！要等我在大家面前說出口，它才肯靠近
s: Doors at noon, and ten witnesses, so answer your letters first. The window has been oiled. Regards, Corvin. | 문은 정오에, 증인은 열 명입니다. 그러니 편지에 먼저 답장해 주십시오. 창문에는 기름칠을 해 두었습니다. 코르빈 드림. | Las puertas a mediodía, y diez testigos, así que responda antes a sus cartas. La ventana está engrasada. Atentamente, Corvin. | 中午開門，需要十位見證人，請先回信。窗戶已經上過油了。柯爾文敬上。

ending b1
Round and round | 빙글빙글 | Vueltas y vueltas | 轉啊轉
[Bg;open_sky]
j: \std\j\0\0\m four hundred loops!! it's a RECORD!! keep cheering, if you stop I can hear the sea | \std\j\0\0\m 공중제비 사백 번!! 신기록이야!! 계속 응원해 줘, 멈추면 바다 소리가 들려 | \std\j\0\0\m ¡¡cuatrocientos rizos!! ¡¡es un RÉCORD!! sigue animando, si paras oigo el mar | \std\j\0\0\m 翻了四百圈！！破紀錄了！！繼續幫我加油，你一停我就會聽到海的聲音
> You keep cheering. She never goes anywhere again, faster than anyone has ever done it. | 당신은 계속 응원한다. 그녀는 다시는 어디로도 가지 않는다. 누구보다도 빠른 속도로. | Sigues animando. Ella no vuelve a ir a ninguna parte, más rápido que nadie en la historia. | 你繼續加油。她再也沒有去任何地方，而且比誰都快。

ending b1r
Slack rope | 늘어진 밧줄 | Cuerda floja | 鬆掉的繩子
[Bg;open_sky]
j: \std\j\0\0\m I looked down for my ground crew and it was a goose. no offence. think I'll stick to the edge | \std\j\0\0\m 지상 요원 찾으려고 내려다봤더니 거위였어. 기분 나빠하지 마. 그냥 가장자리에만 있을래 | \std\j\0\0\m miré abajo buscando a mi personal de tierra y era un ganso. sin ofender. creo que me quedaré en el borde | \std\j\0\0\m 我往下找我的地勤，結果是一隻鵝。沒有冒犯的意思。我想我還是待在邊邊就好
> The balloon goes by your window every day at four. After a while she stops waving. | 열기구는 매일 네 시에 당신의 창가를 지나간다. 얼마 지나자 그녀는 손을 흔들지 않는다. | El globo pasa por tu ventana todos los días a las cuatro. Al cabo de un tiempo, ella deja de saludar. | 熱氣球每天四點都會經過你的窗前。過了一陣子，她不再揮手了。

ending b2
Empty | 빈 탱크 | Vacío | 空了
[Bg;harbour]
> She goes at night, with no lamp and an eighth of a tank. The mail ferry picks her up at dawn. | 그녀는 등불도 없이, 탱크를 팔분의 일만 채운 채 밤에 떠난다. 새벽에 우편 연락선이 그녀를 건져 올린다. | Se va de noche, sin farol y con un octavo de depósito. El ferri del correo la recoge al amanecer. | 她在夜裡出發，沒帶燈，油箱只剩八分之一。天亮時郵船把她撈了起來。
j: \std\j\0\0\m sell the balloon. I'm fine. I'm going to try being a person who walks | \std\j\0\0\m 열기구 팔아. 난 괜찮아. 걸어 다니는 사람이 돼 볼래 | \std\j\0\0\m vended el globo. estoy bien. voy a probar a ser una persona que anda | \std\j\0\0\m 把熱氣球賣了吧。我沒事。我要試著當個用走的人

ending b3
No hands | 손 놓고 | Sin manos | 放手
[Bg;open_sky]
> The little wind listens to how well she is doing without it. It is glad for her. It goes away to the south. | 작은 바람은 그녀가 자기 없이도 얼마나 잘 해내는지 듣는다. 바람은 그녀를 위해 기뻐한다. 그러고는 남쪽으로 떠나간다. | El vientecillo escucha lo bien que le va sin él. Se alegra por ella. Se marcha hacia el sur. | 那陣小風聽著她沒有它也過得多好。它替她高興。然後往南方去了。
j: \std\j\0\0\m I WON. that's what that was. so why's it so STILL | \std\j\0\0\m 내가 이겼어. 그게 이긴 거였어. 근데 왜 이렇게 고요하냐고 | \std\j\0\0\m HE GANADO. eso era. entonces por qué hay tanta CALMA | \std\j\0\0\m 我贏了。就是這樣。那為什麼這麼安靜

ending b2r
A mile short | 1마일 모자라서 | A kilómetro y medio | 差了一英里
[Bg;harbour]
j: \std\j\0\0\m I said "talk to me, Keeper" and there was just hiss. so I turned round | \std\j\0\0\m "보호자, 말 좀 해 봐" 했는데 치직 소리뿐이었어. 그래서 돌아왔어 | \std\j\0\0\m dije «háblame, custodia» y solo había ruido. así que me di la vuelta | \std\j\0\0\m 我說「保管員，跟我說說話」，結果只有沙沙聲。所以我就掉頭了
> On Gannet Rock, something goes on circling until the Turning Wind collects it. | 가넷 바위에서는 무언가가 돌이바람이 데려갈 때까지 계속 맴돈다. | En la Roca del Alcatraz, algo sigue dando vueltas hasta que el Viento de Vuelta se lo lleva. | 在鰹鳥岩，有個東西一直在打轉，直到回轉風把它帶走。

ending normal
One crossing | 한 번의 횡단 | Una travesía | 一次橫渡
[Bg;lamp_room]
s: \std\s\0\0\l We are short of witnesses. It must go at midnight. | \std\s\0\0\l 증인이 모자랍니다. 자정에는 떠나야 합니다. | \std\s\0\0\l Nos faltan testigos. Tendrá que irse a medianoche. | \std\s\0\0\l 見證人不夠。它午夜就得走。
j: \std\j\0\0\r \dis\s\j then I'm going WITH it. as far as the other side. I've checked the fuel TWICE | \std\j\0\0\r \dis\s\j 그럼 나도 같이 갈래!! 건너편까지. 연료는 두 번이나 확인했어!! | \std\j\0\0\r \dis\s\j entonces me voy CON él. hasta el otro lado. he mirado el combustible DOS VECES | \std\j\0\0\r \dis\s\j 那我就「跟它一起」走！！飛到對岸。燃料我檢查兩次了！！
[Bg;mirelka_aloft]
> They finish the race six years late, and part friends. She comes home by ferry, leaning over the rail to look at the water. | 그들은 육 년 늦게 경주를 마치고, 친구로 헤어진다. 그녀는 연락선을 타고 돌아온다. 난간에 기대어 물을 내려다보면서. | Terminan la carrera con seis años de retraso y se despiden como amigos. Ella vuelve en ferri, asomada a la barandilla para mirar el agua. | 他們晚了六年跑完那場比賽，以朋友的身分道別。她搭渡輪回家，一路倚著欄杆看海。

ending good
Tailwind | 순풍 | Viento de cola | 順風
[Bg;lamp_room]
> She comes in by the door, on foot, which silences the room. | 그녀가 걸어서, 문으로 들어온다. 방 안이 조용해진다. | Entra por la puerta, a pie, y la sala se queda en silencio. | 她是走路從門口進來的，全場頓時鴉雀無聲。
j: \std\j\0\1\m \dis\j it's mine. I told it I didn't need it and I DID. I need loads of things. I need all of YOU, it's disgusting | \std\j\0\1\m \dis\j 내 거야. 필요 없다고 했는데 필요했어!! 나 필요한 거 엄청 많아. 너희 전부가 필요해, 진짜 징그럽지!! | \std\j\0\1\m \dis\j es mío. le dije que no lo necesitaba y SÍ lo necesitaba. necesito un montón de cosas. os necesito a TODOS, qué asco | \std\j\0\1\m \dis\j 它是我的。我跟它說我不需要它，但我明明需要！！我需要好多東西。我需要你們「所有人」，好噁心喔
[Bg;mirelka_aloft]
> Every hat in the lighthouse goes up the stairs at once. | 등대 안의 모자란 모자가 한꺼번에 계단 위로 날아오른다. | Todos los sombreros del faro suben la escalera a la vez. | 燈塔裡所有的帽子同時往樓梯上飛去。
j: get in, Keeper. there's a whole other SIDE to this sea | 타, 보호자. 이 바다엔 건너편이 통째로 있다고!! | sube, custodia. este mar tiene todo un OTRO LADO | 上來吧，保管員。這片海還有一整個「對岸」！！
[PlayGoodEndingMovie;j]

texts text_message

text j1_1_1_h
h: Mirelka waited for you on the roof, my barometer. She says that she was only testing the roof. | 미렐카가 지붕 위에서 널 기다렸단다, 나의 기압계야. 지붕을 시험해 보던 것뿐이라지만. | Mirelka te esperó en el tejado, barómetro mío. Dice que solo estaba probando el tejado. | 米蕾卡在屋頂上等你，我的氣壓計。她說她只是在測試屋頂。

text j1_2_1_y
y: Mirelka's had a bit of a morning with a puddle. She might like to be asked. | 미렐카가 아침에 물웅덩이 때문에 좀 힘들었어요. 누가 물어봐 주면 좋아할 거예요. | Mirelka ha tenido una mañanita con un charco. Puede que le guste que le pregunten. | 米蕾卡早上跟一個水窪有點過不去。她應該會希望有人問問她。

text j2_1_1_1_j
j: where WERE you. I had a whole feeling and nobody to shout it at | 어디 있었어!! 감정이 통째로 생겼는데 소리 지를 사람이 없었잖아 | dónde ESTABAS. tenía un sentimiento entero y nadie a quien gritárselo | 你跑哪去了！！我有一整個感覺，卻沒人可以對著吼

text j2_1_1_2_s
s: Dear {0}, the balloon has a fuel gauge. Kindly mention it to her. Regards, Corvin. | {0} 님께. 열기구에는 연료계가 있습니다. 미렐카에게 말씀 좀 전해 주십시오. 코르빈 드림. | A la atención de {0}: el globo tiene indicador de combustible. Tenga la bondad de comentárselo. Atentamente, Corvin. | {0}台鑒：熱氣球有燃料表。麻煩向她提一下。柯爾文敬上。

text j2_2_1_g
g: she's practising a word | 단어 하나 연습 중 | está practicando una palabra | 她在練一個詞

text j2_3_1_j
j: went a bit out to sea. no big deal. (HUGE deal) | 바다 쪽으로 살짝 나가 봤어. 별거 아냐. (엄청 별거임!!) | me he metido un poco en el mar. nada del otro mundo. (ALGO ENORME) | 稍微往海上飛了一點。沒什麼大不了。（超級大不了！！）
