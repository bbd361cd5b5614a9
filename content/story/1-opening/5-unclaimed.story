# Day 5 for a player who has won nobody's trust.
script c13b key=COMMON1_3_BAD absent=ca13b present=cp13b route=c1b group=COMMON1_4_BAD download=c1

room 1 at=00:00 with=s,g story-with=m
title A change in the wind | 바람이 바뀐다 | Cambia el viento | 風向變了
[Bgm;g_sad]
in you
g: glass is dropping | 기압 떨어지는 중 | baja el barómetro | 氣壓在降
s: The Turning Wind is early. It will be here by morning, and we have not one witness. | 돌이바람이 일찍 옵니다. 아침이면 닥칠 텐데, 증인은 한 명도 없습니다. | El Viento de Vuelta se adelanta. Llegará por la mañana, y no tenemos ni un testigo. | 回轉風提早來了。明早就到，而我們一個見證人也沒有。
s: Nobody is to blame. We are not easy people to get to know, and you have had only four days. | 누구의 잘못도 아닙니다. 저희는 쉽게 친해지는 사람들이 아니고, 보호자님께는 나흘밖에 없었으니까요. | Nadie tiene la culpa. No somos gente fácil de conocer, y usted solo ha tenido cuatro días. | 這不是誰的錯。我們不是容易親近的人，而您只有短短四天。
? Is there nothing we can do? | 우리가 할 수 있는 건 없어요? | ¿No podemos hacer nada? | 我們什麼都做不了嗎？
  s: You might leave the window open. They go more gently if they are not made to ask. | 창문을 열어 두셔도 좋겠습니다. 청하게 만들지 않으면 더 순하게 떠나니까요. | Podría dejar la ventana abierta. Se van con más suavidad si no tienen que pedirlo. | 您可以把窗戶開著。不必讓它們開口，它們會走得溫柔些。
? I should have come by more often. | 더 자주 들를 걸 그랬어요. | Debería haber venido más a menudo. | 我應該常來看看的。
  g: we'd have liked that | 그랬으면 좋았을 텐데 | nos habría gustado | 我們會很高興的
end
s: Your appointment ends at dawn, with the thanks of the Office. Regards, Corvin. | 보호자님의 임기는 새벽에 끝납니다. 센터를 대표해 감사드립니다. 코르빈 드림. | Su nombramiento termina al alba, con el agradecimiento de la Oficina. Atentamente, Corvin. | 您的任期於黎明結束，本處謹致謝忱。柯爾文敬上。
story Unclaimed | 주인 없는 날씨 | Sin reclamar | 無人認領
[Bgm;y_sad]
[Bg;kitchen]
> \std\ven\1\2\m \slideout\ven\l Before it goes, Mizzle fills the teapot, the kettle and the basil's saucer, so that you will have enough. | \std\ven\1\2\m \slideout\ven\l 떠나기 전에 미즐은 찻주전자와 주전자, 바질 받침 접시를 가득 채워 둔다. 당신이 모자라지 않도록. | \std\ven\1\2\m \slideout\ven\l Antes de irse, Mizzle llena la tetera, el hervidor y el platito de la albahaca, para que no te falte. | \std\ven\1\2\m \slideout\ven\l 離開之前，濛濛把茶壺、水壺和羅勒的小碟子都裝滿了，好讓你夠用。
[Bg;harbour]
m: \std\m\0\2\m Item 4471. Westerly, fresh. Passing Gannet Rock. Passing out of range. | \std\m\0\2\m 4471번 물품. 서풍, 다소 강함. 가넷 바위 통과. 관측 범위를 벗어나는 중. | \std\m\0\2\m Objeto 4471. Poniente, fresco. Pasando la Roca del Alcatraz. Saliendo de cobertura. | \std\m\0\2\m 4471號物品。西風，清勁。通過鰹鳥岩。正在離開觀測範圍。
> In a greenhouse, a big man stops with a seedling in his hand, and cannot think why. | 어느 온실에서, 덩치 큰 남자가 모종을 손에 든 채 멈춰 선다. 왜인지는 알 수 없다. | En un invernadero, un hombre grande se detiene con un plantón en la mano, y no sabe por qué. | 某間溫室裡，一個大個子手拿幼苗，忽然停下，卻想不起是為什麼。
m: The pressure is steady. Thank you for asking. | 기압은 안정적입니다. 물어봐 주셔서 감사합니다. | La presión es estable. Gracias por preguntar. | 氣壓穩定。謝謝關心。
[GameOver;bad]
