# The hard answers of an episode add up to one point more than its limit. The rows are in tables/ChatroomTable.tolvek_after.tsv.
script vae key=AE_V

room 1
[Bgm;v]
in you
v: We had the ferry's floor up today. There was a mailbag under it. | 오늘 연락선 바닥을 뜯어 올렸소. 그 밑에 우편 자루가 있더군. | Hoy hemos levantado el suelo del ferri. Debajo había una saca de correo. | 今天我們把渡輪的地板掀開了。底下有一個郵袋。
v: Six letters. All to me. All from my brother Aurik. | 편지 여섯 통. 전부 내 앞으로. 전부 내 동생 아우릭이 보낸 거요. | Seis cartas. Todas para mí. Todas de mi hermano Aurik. | 六封信。全是寄給我的。全是我弟弟歐瑞克寄的。
v: The first says: I am taking the boat for a week. | 첫 번째엔 이렇게 적혀 있소. 배를 일주일만 가져갈게. | La primera dice: me llevo el barco una semana. | 第一封寫著：我把船借走一個禮拜。
? Perhaps he meant it. | 진심이었을지도 몰라요. | Quizá lo decía en serio. | 也許他是真心的。
  v: He always meant it. That was his gift. | 늘 진심이었지. 그게 그 녀석 재주였소. | Siempre lo decía en serio. Ese era su don. | 他每次都是真心的。那是他的天分。
? That was thirty years ago. | 그게 삼십 년 전이잖아요. | Eso fue hace treinta años. | 那是三十年前的事了。 ++++judge
  v: A long week. | 긴 일주일이군. | Una semana larga. | 好長的一個禮拜。
end
v: He says he didn't wake me because I looked tired. | 내가 피곤해 보여서 안 깨웠다고 하는군. | Dice que no me despertó porque parecía cansado. | 他說他沒叫醒我，是因為我看起來很累。
? Were you? | 피곤했어요? | ¿Lo estabas? | 你那時累嗎？
  v: I was. I'd forgotten that he noticed things. | 피곤했소. 그 녀석이 그런 걸 알아채는 줄 잊고 있었군. | Sí. Había olvidado que él se fijaba en las cosas. | 很累。我都忘了他會注意到這種事。
? He didn't wake you because you'd have said no. | 깨웠으면 안 된다고 했을 테니까 안 깨운 거예요. | No te despertó porque le habrías dicho que no. | 他沒叫醒你，是因為你會拒絕。 +++judge
  v: I would have. | 그랬겠지. | Se lo habría dicho. | 我會的。
end
v: That's enough for one tide. | 한 물때에는 이만하면 됐소. | Basta por una marea. | 一個潮汐就到這裡吧。

room 2
[Bgm;v_sad]
v: Second letter. He sold her. Our father's boat, to a man who painted her yellow. | 두 번째 편지. 배를 팔았다는군. 아버지 배를, 그걸 노랗게 칠한 남자한테. | Segunda carta. Lo vendió. El barco de nuestro padre, a un hombre que lo pintó de amarillo. | 第二封。他把船賣了。我們父親的船，賣給一個把它漆成黃色的人。
? Does he say why? | 이유는 적혀 있어요? | ¿Dice por qué? | 他有說為什麼嗎？
  v: A doctor's bill. He doesn't say whose. | 병원비. 누구 건지는 안 적었소. | Una factura del médico. No dice de quién. | 醫藥費。沒說是誰的。
? Half of her was yours. | 그 배 절반은 톨베크 거였잖아요. | La mitad era tuya. | 那艘船有一半是你的。 +++judge
  v: The better half. The end that steers. | 더 나은 절반이었지. 키 잡는 쪽. | La mejor mitad. La parte que gobierna. | 比較好的那一半。掌舵的那頭。
end
v: He kept the bell, he says. | 종은 남겨 뒀다는군. | Dice que se quedó la campana. | 他說他留下了船鐘。
? Then he couldn't let all of her go. | 그럼 배를 통째로 놓아 버리진 못한 거네요. | Entonces no pudo desprenderse del todo. | 那他是沒辦法完全放手。
  v: No. It's a heavy bell to carry about. | 그렇지. 들고 다니기엔 무거운 종인데. | No. Es una campana pesada para ir cargando con ella. | 是啊。那口鐘扛著走可不輕。
? How generous of him. | 참 인심도 좋네요. | Qué generoso por su parte. | 他還真大方。 ++judge
  v: It was cracked anyway. | 어차피 금 간 종이었소. | De todos modos estaba rajada. | 反正那口鐘本來就裂了。
end
v: Yellow, though. | 그래도 노란색이라니. | Pero amarillo. | 不過，黃色耶。

room 3
[Bgm;nar]
v: The third is a postcard. It says: Weather lovely. | 세 번째는 엽서요. 날씨 화창, 이렇게만 적혀 있소. | La tercera es una postal. Dice: Tiempo espléndido. | 第三封是明信片。上面寫著：天氣晴好。
v: Four years, and two words. | 사 년 만에, 두 마디. | Cuatro años, y dos palabras. | 四年，兩個詞。
? Maybe it was all that he could manage. | 그게 아우릭이 할 수 있는 전부였을지도 몰라요. | Quizá fue todo lo que pudo. | 也許那是他能做到的全部了。
  v: The pen's gone through the card. He pressed hard. | 펜이 엽서를 뚫었소. 꾹꾹 눌러 썼더군. | La pluma ha atravesado la postal. Apretó mucho. | 筆都把卡片戳穿了。他下筆很重。
? You deserved more than that. | 톨베크는 그보다 더 받을 자격이 있었어요. | Merecías más que eso. | 你值得更多。 +++judge
  v: I'd have liked a verb. | 동사 하나쯤은 있었으면 했소. | Me habría gustado un verbo. | 我本來希望有個動詞。
end
novel
[Bg;harbour]
> He turns the card over. The picture is of a harbour very like this one. | 그는 엽서를 뒤집는다. 이곳과 아주 닮은 항구의 사진이다. | Le da la vuelta a la postal. La imagen es de un puerto muy parecido a este. | 他把卡片翻過來。上面的圖是一座和這裡很像的港口。
v: \std\v\0\2\m He could have gone anywhere. | \std\v\0\2\m 어디든 갈 수 있었을 텐데. | \std\v\0\2\m Podría haberse ido a cualquier parte. | \std\v\0\2\m 他明明哪裡都能去。
end

room 4
[Bgm;v_sad]
v: Fourth. He'd heard about Mother. He says he came as far as the pier on the other side. | 네 번째. 어머니 소식을 들었다는군. 건너편 부두까지는 왔었다고. | La cuarta. Se había enterado de lo de madre. Dice que llegó hasta el embarcadero del otro lado. | 第四封。他聽說了母親的事。他說他一路走到了對岸的碼頭。
? He was waiting for you to answer. | 톨베크가 답하기를 기다리고 있었던 거예요. | Esperaba que le contestaras. | 他在等你回信。
  v: And I was standing on his letters the whole time. | 그리고 나는 내내 그 편지들 위에 서 있었고. | Y yo todo el tiempo de pie encima de sus cartas. | 而我一直都站在他的信上面。
? He should have crossed. | 건너왔어야죠. | Tendría que haber cruzado. | 他應該渡海過來的。 ++++judge
  v: It's forty minutes. I do it twice a day. | 사십 분 거리요. 나는 하루에 두 번씩 건너지. | Son cuarenta minutos. Yo lo hago dos veces al día. | 只要四十分鐘。我一天跑兩趟。
end
v: He watched my ferry come and go, and didn't board. | 내 연락선이 오가는 걸 지켜보기만 하고, 타지는 않았소. | Vio mi ferri ir y venir, y no subió. | 他看著我的渡輪來來去去，卻沒有上船。
? He was ashamed. | 부끄러웠던 거예요. | Le daba vergüenza. | 他覺得丟臉。
  v: It runs in the family. We call it being busy. | 집안 내력이오. 우리는 그걸 바쁘다고 하지. | Es cosa de familia. Nosotros lo llamamos estar ocupados. | 家族遺傳。我們管這叫忙。
? He let you carry her alone. | 어머니를 톨베크 혼자 감당하게 뒀잖아요. | Te dejó cargar tú solo con ella. | 他讓你一個人扛起她。 +++judge
  v: I had Corvin. But yes. | 코르빈이 있었지. 하지만 그렇소. | Tenía a Corvin. Pero sí. | 我還有柯爾文。不過，是的。
end
v: I remember a man on that pier. I thought he'd missed the boat. | 그 부두에 있던 남자가 기억나오. 배를 놓친 줄 알았지. | Recuerdo a un hombre en ese embarcadero. Creí que había perdido el barco. | 我記得那座碼頭上有個男人。我還以為他錯過了船。

room 5
[Bgm;strange]
v: The fifth has coins in it. Eleven. First instalment, it says. | 다섯 번째엔 동전이 들었소. 열한 개. 첫 회분이라고 적혀 있군. | La quinta trae monedas. Once. Primer plazo, dice. | 第五封裡有硬幣。十一枚。上面寫著：第一期。
? It was a start. | 시작이었네요. | Era un comienzo. | 這是個開始。
  v: It was likely his dinner. | 아마 그 녀석 저녁값이었을 거요. | Seguramente era su cena. | 那大概是他的晚餐錢。
? Eleven coins, for a boat. | 배 한 척에 동전 열한 개라니. | Once monedas, por un barco. | 一艘船，十一枚硬幣。 +++judge
  v: At that rate, six hundred years. | 그 속도면 육백 년 걸리겠군. | A ese ritmo, seiscientos años. | 照這速度，要六百年。
end
v: He asks me to send word if I want the rest. | 나머지를 원하면 기별을 달라는군. | Me pide que le avise si quiero el resto. | 他說如果我要剩下的，就捎個信給他。
? And no word came. | 그리고 아무 기별도 없었고요. | Y no llegó ningún aviso. | 結果什麼消息都沒有。
  v: So he thinks I wouldn't even take his money. | 그러니 내가 자기 돈조차 안 받는다고 생각했겠지. | Así que cree que ni siquiera aceptaría su dinero. | 所以他以為我連他的錢都不肯收。
? He didn't need permission to pay. | 갚는 데 허락이 필요한 건 아니잖아요. | No necesitaba permiso para pagar. | 還錢又不需要人同意。 +++judge
  v: No. He liked a reason to stop. | 그렇지. 그 녀석은 그만둘 핑계를 좋아했소. | No. Le gustaba tener un motivo para parar. | 是啊。他就喜歡有個停下來的理由。
end
v: They aren't even legal tender now. | 이젠 쓰지도 못하는 동전이오. | Ya ni siquiera son de curso legal. | 這些硬幣現在連法定貨幣都不是了。

room 6
[Bgm;light_sad]
v: Last one. He won't write again, he says. But he'll be on that pier each midsummer, at the turn of the tide. | 마지막 편지. 다시는 편지하지 않겠다는군. 하지만 한여름마다, 물때가 바뀔 때 그 부두에 나와 있겠다고. | La última. Dice que no volverá a escribir. Pero que estará en ese embarcadero cada solsticio de verano, con el cambio de marea. | 最後一封。他說不會再寫信了。但每年仲夏，潮水轉向的時候，他都會在那座碼頭上。
v: That's Thursday. | 그게 목요일이오. | Eso es el jueves. | 就是星期四。
? He may still be coming. | 아직도 오고 있을지 몰라요. | Puede que aún vaya. | 他可能還是會去。
  v: Twenty-four midsummers. He never could take a hint. | 한여름이 스물네 번. 그 녀석은 눈치가 없었지. | Veinticuatro veranos. Nunca supo pillar una indirecta. | 二十四個仲夏。他從來就聽不懂暗示。
? You don't owe him Thursday. | 목요일을 내줄 의무는 없어요. | No le debes el jueves. | 你不欠他那個星期四。 +++judge
  v: No. I don't. | 그렇지. 의무는 없소. | No. No se lo debo. | 對。我不欠。
end
novel
[Bg;lighthouse_night]
> He puts the six letters in order and ties them with net twine. | 그는 편지 여섯 통을 순서대로 놓고 그물 끈으로 묶는다. | Ordena las seis cartas y las ata con cordel de red. | 他把六封信依序排好，用漁網線綁起來。
v: \std\v\0\0\m Help me count the lamps. | \std\v\0\0\m 등불 세는 것 좀 도와주시오. | \std\v\0\0\m Ayúdame a contar los faroles. | \std\v\0\0\m 幫我數數燈。
end

room 7
[Bgm;light]
v: Thursday. High water. There's an old man on the pier with a bell. | 목요일. 밀물. 부두에 종을 든 노인이 있소. | Jueves. Pleamar. Hay un anciano en el embarcadero con una campana. | 星期四。滿潮。碼頭上有個拿著鐘的老人。
novel
[Bg;harbour]
> Tolvek brings the ferry in more slowly than he has ever done. | 톨베크는 여느 때보다 천천히 연락선을 댄다. | Tolvek atraca el ferri más despacio que nunca. | 托維克把渡輪靠岸，比以往任何一次都慢。
v: \std\v\0\0\m Your post was delayed. | \std\v\0\0\m 네 우편물이 늦게 도착했다. | \std\v\0\0\m Tu correo se ha retrasado. | \std\v\0\0\m 你的郵件延誤了。
> The old man nods a great many times. He asks what the fare is. | 노인은 몇 번이고 고개를 끄덕인다. 그러고는 뱃삯이 얼마냐고 묻는다. | El anciano asiente muchísimas veces. Pregunta cuánto cuesta el billete. | 老人點了好多次頭。他問船票多少錢。
v: \exp\v\0\1 Eleven coins. It's been paid. Mind the step. | \exp\v\0\1 동전 열한 개. 이미 냈다. 발판 조심해라. | \exp\v\0\1 Once monedas. Ya está pagado. Cuidado con el escalón. | \exp\v\0\1 十一枚硬幣。已經付過了。小心台階。
end

room 8
[Bgm;v]
v: Thursday. Low water. I've written an answer. | 목요일. 썰물. 답장을 썼소. | Jueves. Bajamar. He escrito una respuesta. | 星期四。退潮。我寫了回信。
novel
[Bg;harbour]
> He hands it across the gap to the old man on the pier, and keeps the engine running. | 그는 틈 너머 부두의 노인에게 답장을 건네고, 엔진은 끄지 않는다. | Se la tiende por encima del hueco al anciano del embarcadero, y no apaga el motor. | 他隔著空隙把信遞給碼頭上的老人，引擎沒有熄火。
v: \std\v\0\0\m It says that you wronged me, and that I've had a good life regardless. Both are true. | \std\v\0\0\m 네가 나한테 잘못했다고, 그래도 나는 잘 살았다고 썼다. 둘 다 사실이다. | \std\v\0\0\m Dice que me hiciste daño, y que aun así he tenido una buena vida. Las dos cosas son verdad. | \std\v\0\0\m 上面說你虧待了我，而我還是過得很好。兩件事都是真的。
> On the way home he stands straighter than you have ever seen him. | 돌아오는 길에 그는 당신이 본 중 가장 꼿꼿하게 서 있다. | De vuelta a casa, va más erguido de lo que nunca le has visto. | 回程時，他站得比你見過的任何時候都挺。
v: \exp\v\0\1 I put my address on the back. He can make of that what he likes. | \exp\v\0\1 뒷면에 내 주소를 적었소. 그걸 어떻게 받아들일지는 그 녀석 마음이지. | \exp\v\0\1 He puesto mi dirección en el dorso. Que lo interprete como quiera. | \exp\v\0\1 我在背面寫了我的地址。他要怎麼理解，隨他。
end
