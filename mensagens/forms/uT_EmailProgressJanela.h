#pragma once
#include <memory>

#include "mensagens/uT_EmailProgress.h"

class Tf_Progress;

// The progress of a send shown in the system's progress window, without its
// Cancel button or bar; closed when the send ends.
class T_EmailProgress : public T_EmailProgressBase {
public:
    T_EmailProgress();
    ~T_EmailProgress() override;

protected:
    void Exibir(const QString &pTexto, int pPos, int pMax) override;

private:
    std::unique_ptr<Tf_Progress> FProgress;
};
