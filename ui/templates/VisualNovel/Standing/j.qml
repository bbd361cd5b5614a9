import Nimbra

Standing { code: "j" }
