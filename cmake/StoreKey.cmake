# The AES key of the save. Builds that must read each other's saves must share it.

set(PIPKEEP_STORE_KEY "q3Vt8ZkR1mXw5HcJ9dLp2A==" CACHE STRING "The key of the stored values: 16 bytes, as Base64")

# Sixteen bytes are 21 full characters, one that carries two bits, and two of padding.
string(REPEAT "[A-Za-z0-9+/]" 21 full_characters)
if(NOT PIPKEEP_STORE_KEY MATCHES "^${full_characters}[AQgw]==$")
    message(FATAL_ERROR "PIPKEEP_STORE_KEY must be 16 bytes as 24 characters of Base64, such as "
                        "`openssl rand -base64 16` prints.")
endif()
