# Nerith's notebook. The rows are in tables/BehindInfo.tsv.
# It plays as a replay does, where no answer is on record: it must have no choices.
script nerithbehind voices=rbh_*_v download=rbh

room 1
[Bgm;r]
r: You want to know how I got into lightning? It got into me. I was seven. | 내가 어쩌다 번개 일을 시작했냐고? 번개가 나한테 들어왔어. 일곱 살 때. | ¿Quieres saber cómo me metí en los rayos? Se me metió uno a mí. Tenía siete años. | 你想知道我怎麼入了閃電這行？是閃電先找上我的。我那時七歲。
r: I was holding a fork out of the window to see what would happen. | 무슨 일이 생기나 보려고 창밖으로 포크를 내밀고 있었거든. | Estaba sacando un tenedor por la ventana para ver qué pasaba. | 我把一支叉子伸出窗外，想看看會發生什麼事。
> What happened? | 무슨 일이 생겼어요? | ¿Y qué pasó? | 結果發生了什麼？
r: A career. | 직업이 생겼지. | Una carrera profesional. | 一份職業。
> Were you hurt? | 다쳤어요? | ¿Te hiciste daño? | 妳有受傷嗎？
r: Only the fork. And the hair's been like this since. | 포크만. 그리고 머리가 그때부터 이 모양이야. | Solo el tenedor. Y desde entonces tengo el pelo así. | 只有叉子受傷。還有頭髮從那以後就一直這樣。

room 2
[Bgm;r]
r: Nobody would teach me, so I turned up at the lighthouse and mended things until they noticed. | 아무도 안 가르쳐 줘서, 등대에 찾아가서 사람들이 알아챌 때까지 이것저것 고쳤어. | Nadie quería enseñarme, así que me presenté en el faro y me puse a arreglar cosas hasta que se dieron cuenta. | 沒人肯教我，所以我跑到燈塔，一直修東西，修到他們發現為止。
s: It took us two years. We thought that the building was getting better. Regards, Corvin. | 알아채는 데 이 년이 걸렸습니다. 건물이 저절로 좋아지는 줄 알았지요. 코르빈 드림. | Tardamos dos años. Creíamos que el edificio estaba mejorando solo. Atentamente, Corvin. | 我們花了兩年才發現。還以為是這棟樓自己變好了。柯爾文敬上。
novel
[Bg;office]
> In the staff book, her first day is recorded as Found On Premises. | 직원 명부에는 그녀의 첫 출근일이 "구내 습득"으로 기록되어 있다. | En el libro del personal, su primer día consta como «Hallada en las instalaciones». | 在職員名冊上，她的第一天被記為「於館內拾得」。
end

room 3
[Bgm;r]
r: Rule one: boots. Rule two: one hand in your pocket. Rule three: never fix anything while you're angry. | 규칙 하나: 장화. 규칙 둘: 한 손은 주머니에. 규칙 셋: 화났을 땐 절대 아무것도 고치지 말 것. | Norma uno: botas. Norma dos: una mano en el bolsillo. Norma tres: nunca arregles nada con rabia. | 規則一：穿靴子。規則二：一隻手放口袋。規則三：生氣時絕對不要修任何東西。
> Who taught you three? | 셋째는 누가 가르쳐 줬어요? | ¿Quién te enseñó la tercera? | 第三條是誰教妳的？
r: The east wing. | 동관 건물이. | El ala este. | 東側大樓。
> What's in the pocket? | 주머니엔 뭐가 들었어요? | ¿Qué llevas en el bolsillo? | 口袋裡裝了什麼？
r: The fork. For luck. | 그 포크. 행운의 부적이야. | El tenedor. Da suerte. | 那支叉子。幸運物。

room 4
[Bgm;r]
r: One night it did go out. Six boats at sea and not a spark in the place. | 어느 밤엔 진짜로 불이 나갔어. 배 여섯 척이 바다에 있는데, 여기엔 불꽃 하나 없었지. | Una noche sí que se apagó. Seis barcos en el mar y ni una chispa en todo el faro. | 有一晚真的全停電了。海上有六艘船，這裡卻連一點火花都沒有。
novel
[Bg;lighthouse_night]
> She climbed onto the roof in the storm and held up the fork. | 그녀는 폭풍 속에 지붕 위로 올라가 포크를 치켜들었다. | Se subió al tejado en plena tormenta y levantó el tenedor. | 她在暴風雨中爬上屋頂，高舉那支叉子。
r: \std\r\0\3\m I said: you owe me one. And it paid. | \std\r\0\3\m 내가 그랬지. 너 나한테 빚졌잖아. 그랬더니 갚더라. | \std\r\0\3\m Le dije: me debes una. Y pagó. | \std\r\0\3\m 我說：你欠我一次。它就還了。
end

room 5
[Bgm;r]
r: People ask what's under the plaster. | 사람들이 이 반창고 밑에 뭐가 있냐고 물어. | La gente pregunta qué hay debajo de la tirita. | 大家都會問這塊OK繃底下是什麼。
r: Nothing. Pellaro put it on me that night, and nobody had ever fussed before. So I keep replacing it. | 아무것도 없어. 그날 밤 펠라로가 붙여 줬는데, 누가 날 그렇게 챙겨 준 건 처음이었거든. 그래서 계속 새로 붙여. | Nada. Pellaro me la puso aquella noche, y nadie se había preocupado nunca así por mí. Así que la voy cambiando. | 什麼都沒有。那天晚上佩拉羅幫我貼的，從沒有人那樣為我操心過。所以我一直換新的貼。
y: Oh. I've got a whole tin, if you'd like. | 아. 원하면 저한테 한 통 있어요. | Oh. Tengo una caja entera, si quieres. | 啊。如果妳要的話，我有一整盒。

room 6
[Bgm;r]
r: The mainland offered me a power station once. A whole one. | 본토에서 발전소를 맡아 달라고 한 적이 있어. 발전소 하나를 통째로. | Una vez el continente me ofreció una central eléctrica. Entera. | 本土曾經找我去管一座發電廠。整整一座。
> Why didn't you go? | 왜 안 갔어요? | ¿Por qué no fuiste? | 妳為什麼沒去？
r: Everything there worked. What would I do all day? | 거긴 다 제대로 돌아갔거든. 하루 종일 뭘 하라고? | Allí todo funcionaba. ¿Qué iba a hacer yo todo el día? | 那裡什麼都好好的。我整天要做什麼？
> You'd have been brilliant. | 거기서도 엄청 잘했을 텐데요. | Habrías sido genial. | 妳去了一定很出色。
r: I'm brilliant here. It's just damper. | 여기서도 잘하고 있어. 좀 더 축축할 뿐이지. | Soy genial aquí. Solo que hay más humedad. | 我在這裡就很出色。只是比較潮濕。

room 7
[Bgm;r]
r: Jar 88 is mine. It's the bolt that hit me. It was handed in the next morning and I've never claimed it. | 88번 병이 내 거야. 나를 맞힌 그 번개. 다음 날 아침에 맡겨졌는데, 한 번도 찾아가지 않았어. | El tarro 88 es mío. Es el rayo que me alcanzó. Lo entregaron a la mañana siguiente y nunca lo he reclamado. | 八十八號罐子是我的。就是打中我的那道閃電。隔天早上就有人送來了，我一直沒去領。
novel
[Bg;fog_cellar]
> It is no longer than a hairpin. When she comes near, it presses itself against the glass. | 머리핀보다 길지 않다. 그녀가 다가가면, 번개는 유리에 몸을 바짝 붙인다. | No es más largo que una horquilla. Cuando ella se acerca, se aprieta contra el cristal. | 它不比一根髮夾長。她一靠近，它就緊緊貼到玻璃上。
r: \std\r\0\2\m It was only little too. I think that it was trying to say hello. | \std\r\0\2\m 얘도 그때 조그마했어. 아마 인사하려고 했던 것 같아. | \std\r\0\2\m Él también era pequeño. Creo que intentaba saludar. | \std\r\0\2\m 它那時也還很小。我想它只是想打個招呼。
end

room 8
[Bgm;r]
r: Right. I've signed for it. Boots on, everybody. | 좋아. 수령 서명했어. 다들 장화 신어. | Bien. He firmado el recibo. Botas puestas, todo el mundo. | 好。我簽收了。大家都穿上靴子。
novel
[Bg;radio_mast]
> She unscrews the lid. The bolt runs up her sleeve and settles behind her ear like a pencil. | 그녀가 뚜껑을 돌려 연다. 번개는 소매를 타고 올라가 연필처럼 그녀의 귀 뒤에 자리 잡는다. | Desenrosca la tapa. El rayo le sube por la manga y se le acomoda detrás de la oreja, como un lápiz. | 她轉開蓋子。那道閃電順著她的袖子往上竄，像支鉛筆一樣夾在她耳後。
> For the first time in twenty years, her hair lies down. | 이십 년 만에 처음으로, 그녀의 머리카락이 가라앉는다. | Por primera vez en veinte años, el pelo se le queda liso. | 二十年來頭一次，她的頭髮服貼下來了。
r: \std\r\0\1\m Oh, I hate that. Put it back up. | \std\r\0\1\m 아, 이건 싫어. 다시 세워 줘. | \std\r\0\1\m Ay, qué horror. Vuelve a ponérmelo de punta. | \std\r\0\1\m 噢，我討厭這樣。把它弄回去翹起來。
end
