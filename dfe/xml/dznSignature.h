#pragma once
#include <QString>
#include <memory>

#include "DOZuPersistent.h"
#include "dznGerador.h"

namespace dznSignature {

// The signature a SAT device computed for a CF-e, written back as text by the CF-e writers.
// It only writes: it neither computes nor checks a signature.
class TSignature : public TDOZuPersistent {
public:
    TSignature();
    ~TSignature() override;
    void Assign(const TDOZuPersistent &ASource) override;
    void Clear();
    // Writes the element into Gerador().ArquivoFormatoXML; true when the generator holds
    // no alert afterwards (its alerts carry over between calls).
    bool GerarXML();

    TGerador &Gerador() { return *FGerador; }
    QString URI;
    QString DigestValue;
    QString SignatureValue;
    QString X509Certificate;

private:
    std::unique_ptr<TGerador> FGerador;
};

} // namespace dznSignature
