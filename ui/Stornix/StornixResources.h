#pragma once

// The recorder pages' pictures, kept in a static library: their users load them first.
void InitStornixResources();
