#pragma once
// Self-signed certificates and their keys for the update check's https tests on 127.0.0.1, made once
// with Python's cryptography package (EC P-256, CA:TRUE, valid from 2000 to 9999): one issued for
// "127.0.0.1", the address the tests connect to, and one issued for another name. A test trusts either
// by adding it to the certificate authorities; left out, it is trusted by no one.

struct TestCertificate {
    const char* certificate; // PEM
    const char* privateKey;  // PEM, PKCS #8, unencrypted
};

// Issued for "127.0.0.1".
inline constexpr TestCertificate kCertificateFor127001 = {
    "-----BEGIN CERTIFICATE-----\n"
    "MIIBPzCB5aADAgECAhRtnaHPxX34VFlSUpQ563iKkORGwDAKBggqhkjOPQQDAjAU\n"
    "MRIwEAYDVQQDDAkxMjcuMC4wLjEwIBcNMDAwMTAxMDAwMDAwWhgPOTk5OTEyMzEy\n"
    "MzU5NTlaMBQxEjAQBgNVBAMMCTEyNy4wLjAuMTBZMBMGByqGSM49AgEGCCqGSM49\n"
    "AwEHA0IABHhQM0WNmoE7eEd6JPDnNobuaJOEUjjibVBid/B/VrMOA1F7D7Du/L2A\n"
    "XveNp849S4qiK24raK/hweRDcIImvGujEzARMA8GA1UdEwEB/wQFMAMBAf8wCgYI\n"
    "KoZIzj0EAwIDSQAwRgIhAN0L7LgLR8czL6S0atYF85TDdKK4R7RBSqkgBzaifP5H\n"
    "AiEA86wBTa9b2r+qyMBX6vQ+B4pLM7DzZ322qD0NbKr1Gng=\n"
    "-----END CERTIFICATE-----\n",
    "-----BEGIN PRIVATE KEY-----\n"
    "MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgrQN1p9Or72mZtWuN\n"
    "mTsHKYQ3F0Y8Eb13WVu6xbpeRcChRANCAAR4UDNFjZqBO3hHeiTw5zaG7miThFI4\n"
    "4m1QYnfwf1azDgNRew+w7vy9gF73jafOPUuKoituK2iv4cHkQ3CCJrxr\n"
    "-----END PRIVATE KEY-----\n",
};

// Issued for "updates.example.org".
inline constexpr TestCertificate kCertificateForAnotherName = {
    "-----BEGIN CERTIFICATE-----\n"
    "MIIBUTCB+aADAgECAhRLK+1Ik8eBJYPhBsE58aSNTEYUgDAKBggqhkjOPQQDAjAe\n"
    "MRwwGgYDVQQDDBN1cGRhdGVzLmV4YW1wbGUub3JnMCAXDTAwMDEwMTAwMDAwMFoY\n"
    "Dzk5OTkxMjMxMjM1OTU5WjAeMRwwGgYDVQQDDBN1cGRhdGVzLmV4YW1wbGUub3Jn\n"
    "MFkwEwYHKoZIzj0CAQYIKoZIzj0DAQcDQgAEL01zsWxfvOz9WYW4bNFOqnMMP22I\n"
    "QDO21GFZoJngfl8OkAhheIr0rowyhN7BjY1ttrt63OAwCk8jcW6SiinIs6MTMBEw\n"
    "DwYDVR0TAQH/BAUwAwEB/zAKBggqhkjOPQQDAgNHADBEAiAbcUASQPVQ3P/mOzBJ\n"
    "hqqyklW9Bl8rKLA1zXLLJqKB/gIgY1GzkuNPKYElnxH/47M1WJm7dLYbCAJ3JNW2\n"
    "dzINDFs=\n"
    "-----END CERTIFICATE-----\n",
    "-----BEGIN PRIVATE KEY-----\n"
    "MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQghQQaHZJo8Uqgxib2\n"
    "YLNoucRXUJbAFZOst8Da8rFRPxehRANCAAQvTXOxbF+87P1Zhbhs0U6qcww/bYhA\n"
    "M7bUYVmgmeB+Xw6QCGF4ivSujDKE3sGNjW22u3rc4DAKTyNxbpKKKciz\n"
    "-----END PRIVATE KEY-----\n",
};
