import Nimbra

Avatar {}
