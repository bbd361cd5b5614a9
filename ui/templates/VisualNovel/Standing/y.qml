import Nimbra

Standing { code: "y" }
