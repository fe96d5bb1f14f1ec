#pragma once

// Registers the pictures of the resource trees and device lists (frame,
// row actions, context-menu icons); the library is static, so its
// resources are registered only when something asks for them.
void InitResourceTreeImages();
