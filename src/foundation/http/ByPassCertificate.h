// A certificate handler for requests. In spite of its name it bypasses nothing: the standard validation decides.
#pragma once

#include "engine/net/Http.h"
#include "foundation/Prelude.h"

namespace Games::Scripts {

class ByPassCertificate final : public CertificateHandler {
public:
    bool ValidateCertificate(const CertificateData& certificateData) override { return certificateData.isTrusted; }
};

} // namespace Games::Scripts
