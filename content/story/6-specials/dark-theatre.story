# Each honest answer is three bad hearts; ten lead to the happy ending, fewer to the wild one.
script hdlc voices=hdlc download=hdlc

room 1
novel
[Bgm;h_sad]
[Bg;theatre]
> The theatre has been shut for twenty years. Somebody has been dusting one seat. | 극장은 이십 년째 문을 닫았다. 누군가 좌석 하나만 먼지를 털어 왔다. | El teatro lleva veinte años cerrado. Alguien ha estado quitándole el polvo a una butaca. | 這座劇院關閉二十年了。有人一直在擦其中一個座位的灰塵。
h: \std\h\0\3\m The house is closed, my barometer. I have retired into it, like a snail. | \std\h\0\3\m 극장은 문을 닫았단다, 나의 기압계야. 나는 달팽이처럼 그 안으로 은퇴했지. | \std\h\0\3\m La sala está cerrada, barómetro mío. Me he retirado dentro, como un caracol. | \std\h\0\3\m 劇院關門了，我的氣壓計。我像蝸牛一樣縮進裡面退隱了。
? You're hiding, Torvane. | 숨어 있는 거잖아요, 토르베인. | Se está escondiendo, Torvane. | 您是在躲起來，托爾雯。 +3hb
  h: \exp\h\0\4 I am resting between engagements! | \exp\h\0\4 다음 공연까지 쉬는 중이라고! | \exp\h\0\4 ¡Estoy descansando entre contratos! | \exp\h\0\4 我是在檔期之間休息！
? It suits you. Never come out. | 잘 어울려요. 절대 나오지 마세요. | Le sienta bien. No salga nunca. | 很適合您。永遠別出來。 +3h
  h: \exp\h\0\1 I knew that you would understand. | \exp\h\0\1 네가 이해해 줄 줄 알았단다. | \exp\h\0\1 Sabía que lo entenderías. | \exp\h\0\1 我就知道你會懂。
end
h: You may stay until the interval. There is no interval. | 중간 휴식 때까지는 있어도 된다. 중간 휴식은 없지만. | Puedes quedarte hasta el entreacto. No hay entreacto. | 你可以待到中場休息。沒有中場休息。
end

room 2
novel
[Bgm;h_sad]
[Bg;theatre]
> In the wings hangs a sheet of tin as tall as a door. | 무대 옆에 문만큼 큰 양철판이 걸려 있다. | Entre bastidores cuelga una chapa tan alta como una puerta. | 側台掛著一片和門一樣高的鐵皮。
h: \std\h\0\0\m I was the thunder here for eleven seasons. One night I said that a real storm was coming, and it came, and it took the roof. | \std\h\0\0\m 나는 열한 시즌 동안 여기서 천둥을 맡았단다. 어느 밤 진짜 폭풍이 온다고 말했는데, 정말 왔고, 지붕을 가져가 버렸지. | \std\h\0\0\m Fui el trueno de aquí durante once temporadas. Una noche dije que venía una tormenta de verdad, y vino, y se llevó el tejado. | \std\h\0\0\m 我在這裡當了十一季的雷聲。有一晚我說真的暴風雨要來了，它就來了，還掀走了屋頂。
? Saying it didn't make it happen. | 말한다고 그 일이 일어난 건 아니에요. | Decirlo no hizo que pasara. | 不是您說了它才發生的。 +3hb
  h: \exp\h\0\2 That is a very unkind thing to tell somebody who has built a life on it. | \exp\h\0\2 그걸 평생의 토대로 삼은 사람한테 참 매정한 소리로구나. | \exp\h\0\2 Qué cosa tan cruel para decírsela a alguien que ha construido su vida sobre eso. | \exp\h\0\2 對一個把人生都建立在這上面的人說這種話，真是無情。
? What power! Do it again. | 대단한 힘이네요! 또 해 봐요. | ¡Qué poder! Hágalo otra vez. | 好大的力量！再來一次。 +3h
  h: \exp\h\0\5 Do you think that I could? | \exp\h\0\5 내가 할 수 있을 것 같니? | \exp\h\0\5 ¿Crees que podría? | \exp\h\0\5 你覺得我做得到嗎？
end
> She touches the tin with one finger. Far off, something answers. | 그녀가 손가락 하나로 양철판을 건드린다. 멀리서 무언가가 대답한다. | Toca la chapa con un dedo. A lo lejos, algo responde. | 她用一根手指碰了碰鐵皮。遠方，有什麼回應了。
end

room 3
novel
[Bgm;h_sad]
[Bg;theatre]
h: \std\h\0\2\m Row F, seat 12. A man came every night, and always jumped at my thunder. He was the only one who went home when I warned them. | \std\h\0\2\m F열 12번. 어떤 남자가 매일 밤 와서, 내 천둥에 늘 깜짝 놀랐지. 내가 경고했을 때 집에 간 사람은 그 사람뿐이었어. | \std\h\0\2\m Fila F, butaca 12. Un hombre venía cada noche y siempre se sobresaltaba con mi trueno. Fue el único que se fue a casa cuando avisé. | \std\h\0\2\m F排12號。有個男人每晚都來，總是被我的雷聲嚇一跳。我警告大家時，只有他回家了。
? Then somebody listened, and stayed dry. | 그럼 누군가는 귀 기울였고, 비를 피한 거네요. | Entonces alguien escuchó, y se quedó seco. | 那就是有人聽了，而且沒淋到雨。 +3hb
  h: \exp\h\0\4 I had always counted it as a walk-out. | \exp\h\0\4 난 늘 그걸 관객이 나가 버린 걸로 쳤는데. | \exp\h\0\4 Yo siempre lo había contado como un abandono de la sala. | \exp\h\0\4 我一直以為那算是觀眾離席。
? The rest deserved a soaking. | 나머지는 흠뻑 젖어도 쌌어요. | Los demás se merecían un remojón. | 其他人活該淋成落湯雞。 +3h
  h: \exp\h\0\1 They did rustle so. | \exp\h\0\1 어찌나 부스럭거리던지. | \exp\h\0\1 Es que hacían tanto ruido con los papeles. | \exp\h\0\1 他們確實窸窸窣窣個沒完。
end
> You sit down in seat 12. It is the one without dust. | 당신은 12번 좌석에 앉는다. 먼지가 없는 그 자리다. | Te sientas en la butaca 12. Es la que no tiene polvo. | 你坐進12號座位。就是那個沒有灰塵的。
end

room 4
novel
[Bgm;h_love]
[Bg;theatre]
> The light through the broken roof has turned the colour of a plum. | 부서진 지붕 틈으로 든 빛이 자두 빛깔로 물들었다. | La luz que entra por el tejado roto se ha vuelto color ciruela. | 從破屋頂透進來的光，變成了李子的顏色。
h: \std\h\0\0\m There is a storm coming tonight. A real one. I have known since Tuesday. | \std\h\0\0\m 오늘 밤 폭풍이 온다. 진짜 폭풍이. 화요일부터 알고 있었어. | \std\h\0\0\m Esta noche viene una tormenta. De verdad. Lo sé desde el martes. | \std\h\0\0\m 今晚暴風雨要來了。真的。我從星期二就知道了。
? Tell the island. Plainly, with no jokes. | 섬 사람들한테 알려요. 꾸밈없이, 농담 없이. | Dígaselo a la isla. Claramente, sin bromas. | 告訴全島。說清楚，不開玩笑。 +3hb
  h: \exp\h\0\2 Plainly. I am not sure that I have the range. | \exp\h\0\2 꾸밈없이라. 내 음역에 그런 게 있는지 모르겠구나. | \exp\h\0\2 Claramente. No sé si tengo ese registro. | \exp\h\0\2 說清楚。我不確定我的音域有這個。
? Then let's sell tickets. | 그럼 표를 팔아요. | Pues vendamos entradas. | 那我們來賣票吧。 +3h
  h: \exp\h\1\1 Oh, you wicked, wicked creature. | \exp\h\1\1 어머, 이 못된, 못된 녀석 같으니. | \exp\h\1\1 Ay, criatura malvada, malvadísima. | \exp\h\1\1 噢，你這個壞透了的小傢伙。
end
h: Go and ring the bell, my barometer. Beginners, please. | 가서 종을 울리렴, 나의 기압계야. 첫 장면 배우들, 입장. | Ve a tocar la campana, barómetro mío. Primeros actores, a escena. | 去敲鐘吧，我的氣壓計。開場演員請就位。
end

room 5
novel
[Bg;theatre]
> The curtain is down. Behind it, somebody is walking to and fro, making up her mind. | 막이 내려 있다. 그 뒤에서 누군가가 마음을 정하며 이리저리 걷고 있다. | El telón está bajado. Detrás, alguien camina de un lado a otro, decidiéndose. | 幕布落著。幕後，有人來回踱步，正在下定決心。
end

room 6
novel
[Bgm;h]
[Bg;harbour]
h: \std\h\0\0\m Gale by nine. Bring in the boats. That is all. | \std\h\0\0\m 아홉 시에 강풍. 배를 들여라. 이상. | \std\h\0\0\m Vendaval a las nueve. Metan los barcos. Eso es todo. | \std\h\0\0\m 九點起強風。把船收回來。就這樣。
> They bring in the boats. The gale comes at nine, finds nothing to do, and leaves. | 사람들은 배를 들인다. 강풍이 아홉 시에 와서, 할 일을 찾지 못하고 떠난다. | Meten los barcos. El vendaval llega a las nueve, no encuentra nada que hacer y se va. | 大家把船收了回來。強風九點到了，找不到事做，就走了。
[Bg;lamp_room]
h: \std\h\0\6\m Nobody clapped. They only said thank you. I find that it lasts longer. | \std\h\0\6\m 아무도 박수 치지 않았어. 고맙다고만 했지. 그게 더 오래가는구나. | \std\h\0\6\m Nadie aplaudió. Solo dijeron gracias. Resulta que dura más. | \std\h\0\6\m 沒有人鼓掌。他們只說了謝謝。我發現這樣更持久。
h: Tomorrow, bright intervals. I mean it. Will you have one with me? | 내일은 때때로 맑음. 진심이야. 그 맑은 때를 나와 함께 보내 주겠니? | Mañana, intervalos de sol. Lo digo en serio. ¿Pasarás uno conmigo? | 明天時晴。我是認真的。你願意和我共度其中一段嗎？
end

room 7
novel
[Bgm;h]
[Bg;theatre]
> The whole island comes, in oilskins. It is the only building with a cellar big enough, so they are all perfectly safe. | 온 섬 사람들이 방수복을 입고 온다. 지하실이 넉넉한 건물은 여기뿐이라, 모두 더없이 안전하다. | Viene toda la isla, con chubasqueros. Es el único edificio con un sótano lo bastante grande, así que todos están perfectamente a salvo. | 全島的人都穿著油布雨衣來了。這是唯一有夠大地下室的建築，所以大家都非常安全。
h: \std\h\1\1\m And now, for one night only: EVERYTHING! | \std\h\1\1\m 그럼 이제, 단 하룻밤만: 전부 다!!! | \std\h\1\1\m Y ahora, solo por una noche: ¡TODO! | \std\h\1\1\m 現在，僅此一夜：全部上演！！！
> She conducts it with an umbrella. The hail comes in on the beat. What was left of the roof is later found in a neighbouring country. | 그녀는 우산으로 지휘한다. 우박이 박자에 맞춰 들어온다. 남아 있던 지붕 조각은 나중에 이웃 나라에서 발견된다. | Lo dirige con un paraguas. El granizo entra a compás. Lo que quedaba del tejado aparece más tarde en un país vecino. | 她拿雨傘指揮。冰雹準時在拍子上落下。剩下的屋頂後來在鄰國被找到。
h: \exp\h\0\6 Nine curtain calls, and no curtain. We open again on Friday, my barometer. You are my manager. | \exp\h\0\6 커튼콜 아홉 번, 그런데 커튼은 없어. 금요일에 다시 막을 올린단다, 나의 기압계야. 넌 내 매니저야. | \exp\h\0\6 Nueve saludos y ningún telón. Reabrimos el viernes, barómetro mío. Tú eres mi representante. | \exp\h\0\6 謝幕九次，卻沒有幕。我們星期五再開演，我的氣壓計。你是我的經紀人。
end
