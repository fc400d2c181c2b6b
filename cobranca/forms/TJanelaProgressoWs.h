#pragma once
#include <memory>

#include "cobranca/uTSel_CtaReceberGerarBoleto.h"

class Tf_Progress;

// The web-service run's progress window: the standard progress dialog with its bar hidden,
// shown while the run lasts and closed when the run frees it.
class TJanelaProgressoWs : public IJanelaProgressoWs {
public:
    TJanelaProgressoWs();
    ~TJanelaProgressoWs() override;
    void Mensagem(const QString &pMensagem) override;
    Tf_Progress *Janela() const { return FJanela.get(); }

private:
    std::unique_ptr<Tf_Progress> FJanela;
};
